// settings_save_test.cpp -- the settings save on Windows (run under Wine):
// the new file replaces an existing one in one step, holds exactly the bytes
// the game wrote, and a file the game could not read at start is never
// replaced.
#include "menu/settings.h"
#include "shell/game_state.h"
#include "support/scratch_dir.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string temporaryPath = std::string(settingsPath) + ".tmp";

class WindowsSettingsTest : public ::testing::Test {
  protected:
    ScratchDir dir;
    void SetUp() override {
        fs::create_directories("data/save");
        settingsUnreadable = false;
    }
};

/// Opens `path` so that others may delete or replace it but not read it, as
/// a program holding the file can on Windows.
HANDLE holdAgainstReading(const std::string& path) {
    return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST_F(WindowsSettingsTest, ReplacesTheFileWhetherOrNotItExists) {
    struct Case {
        const char* name;
        const char* before; // nullptr: no file yet
    };
    for (const Case& c : {Case{"no file", nullptr}, Case{"an older file", "10\n20\n0"},
                          Case{"a longer older file", "100\n100\n1\nand more lines\n"}}) {
        SCOPED_TRACE(c.name);
        fs::remove(settingsPath);
        if (c.before)
            dir.write(settingsPath, c.before);
        ASSERT_TRUE(replaceFileContents(settingsPath, "70\n40\n1"));
        // Byte for byte: no "\r" put before the line ends.
        EXPECT_EQ(dir.read(settingsPath), "70\n40\n1");
        EXPECT_FALSE(fs::exists(temporaryPath));
    }
}

TEST_F(WindowsSettingsTest, AFileLeftAtTheTemporaryNameIsReplacedNotWrittenInto) {
    dir.write(settingsPath, "10\n20\n0");
    dir.write(temporaryPath, "left by a crash, longer than the new text");
    ASSERT_TRUE(replaceFileContents(settingsPath, "70\n40\n1"));
    EXPECT_EQ(dir.read(settingsPath), "70\n40\n1");
    EXPECT_FALSE(fs::exists(temporaryPath));
}

TEST_F(WindowsSettingsTest, AFailedSaveLeavesTheOldFileWhole) {
    dir.write(settingsPath, "70\n40\n1");
    fs::create_directories(temporaryPath);
    EXPECT_FALSE(replaceFileContents(settingsPath, "0\n0\n0"));
    EXPECT_EQ(dir.read(settingsPath), "70\n40\n1");
}

TEST_F(WindowsSettingsTest, TheGameSavesWhatItReadAndChanged) {
    dir.write(settingsPath, "70\n40\n0");
    loadSettings();
    EXPECT_EQ(musicVolume, 70);
    EXPECT_EQ(soundVolume, 40);
    gameCompleted = 1;
    saveSettings();
    EXPECT_EQ(dir.read(settingsPath), "70\n40\n1");
}

TEST_F(WindowsSettingsTest, AFileHeldByAnotherProgramAtStartIsNeverReplaced) {
    dir.write(settingsPath, "70\n40\n1");
    const HANDLE held = holdAgainstReading(settingsPath);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    musicVolume = soundVolume = gameCompleted = 77;
    loadSettings();
    // The other program lets go while the game runs: the file could now be
    // replaced, but the game never saw what it holds.
    CloseHandle(held);
    EXPECT_TRUE(settingsUnreadable);
    EXPECT_EQ(musicVolume, 0);
    saveSettings();
    EXPECT_EQ(dir.read(settingsPath), "70\n40\n1");
    EXPECT_FALSE(fs::exists(temporaryPath));
}

} // namespace
