// settings_test.cpp -- the settings file: what is read, what is written, and that it survives.
#include "menu/settings.h"

#include "support/game_state_reset.h"
#include "support/scratch_dir.h"
#include "support/odd_files.h"

#include "levels/file_text.h"

#include <fstream>

namespace {

class SettingsTest : public GameStateTest {
  protected:
    ScratchDir dir;
};

// One read case: the file text (nullptr means no file) and the three values expected after
// loading.
struct ReadCase {
    const char* name;
    const char* file; // nullptr: no file
    int music, sound, completed;
};

TEST_F(SettingsTest, ReadsWhatTheFileSuppliesAndZeroForTheRest) {
    // Lines are read in order as music, sound and completed. Leading blanks, trailing text, CRs
    // and lines past the third are ignored. Out-of-range volumes are kept unclamped. An
    // unparseable or over-32-bit line gives 0 in its place only.
    for (const ReadCase& c : {
             ReadCase{"no file", nullptr, 0, 0, 0},
             ReadCase{"empty file", "", 0, 0, 0},
             ReadCase{"one line", "70", 70, 0, 0},
             ReadCase{"two lines", "70\n40", 70, 40, 0},
             ReadCase{"as written", "70\n40\n1", 70, 40, 1},
             ReadCase{"final newline", "70\n40\n1\n", 70, 40, 1},
             ReadCase{"CR LF", "70\r\n40\r\n1\r\n", 70, 40, 1},
             ReadCase{"blanks and text after", "  70\n\t40 dB\n 1", 70, 40, 1},
             ReadCase{"more than three lines", "1\n2\n3\n4\n5", 1, 2, 3},
             ReadCase{"out-of-range volumes kept", "150\n-5\n2", 150, -5, 2},
             // An unreadable line counts as 0 in its place; the others keep theirs.
             ReadCase{"empty first line", "\n40\n1", 0, 40, 1},
             ReadCase{"text line", "loud\n40\n1", 0, 40, 1},
             ReadCase{"beyond 32 bits", "99999999999\n40\n1", 0, 40, 1},
         }) {
        SCOPED_TRACE(c.name);
        // The data folder is wiped so that a file from the case before cannot leak into this one,
        // above all into the no-file case.
        std::filesystem::remove_all("data");
        if (c.file)
            dir.write(settingsPath, c.file);
        // 77 is a sentinel: any field that loadSettings failed to set would still read 77.
        musicVolume = soundVolume = gameCompleted = 77;
        loadSettings();
        EXPECT_EQ(musicVolume, c.music);
        EXPECT_EQ(soundVolume, c.sound);
        EXPECT_EQ(gameCompleted, c.completed);
    }
}

TEST_F(SettingsTest, SavesTheExactFormAndReadsItBack) {
    // The save folder has to exist beforehand, because saveSettings creates no folders.
    std::filesystem::create_directories("data/save");
    for (auto [music, sound, completed] : {std::tuple{70, 40, 0}, std::tuple{-5, 150, 1}}) {
        musicVolume = music;
        soundVolume = sound;
        gameCompleted = completed;
        saveSettings();
        // The file holds exactly formatSettings' text, negative and over-100 values included, and
        // is read back unchanged.
        EXPECT_EQ(dir.read(settingsPath), formatSettings(music, sound, completed));
        musicVolume = soundVolume = gameCompleted = 0;
        loadSettings();
        EXPECT_EQ(musicVolume, music);
        EXPECT_EQ(soundVolume, sound);
        EXPECT_EQ(gameCompleted, completed);
    }
    // The format has no trailing newline.
    EXPECT_EQ(formatSettings(70, 40, 0), "70\n40\n0");
    // A successful save leaves no .tmp file beside the settings.
    EXPECT_FALSE(std::filesystem::exists(std::string(settingsPath) + ".tmp"));
}

// With no data/save folder, saving creates nothing at all, not even data.
TEST_F(SettingsTest, WithoutTheSaveFolderNothingIsWritten) {
    musicVolume = 70;
    saveSettings();
    EXPECT_FALSE(std::filesystem::exists("data"));
}

TEST_F(SettingsTest, AFailedSaveLeavesTheOldFileWhole) {
    dir.write(settingsPath, "70\n40\n1");
    // The temporary file cannot be made (as on a full disk or a read-only folder).
    std::filesystem::create_directories(std::string(settingsPath) + ".tmp");
    // A directory at the .tmp name blocks the temporary file, so replaceFileContents returns false
    // before the original is touched.
    EXPECT_FALSE(replaceFileContents(settingsPath, "0\n0\n0"));
    EXPECT_EQ(dir.read(settingsPath), "70\n40\n1");
}

TEST_F(SettingsTest, AFileThatExistsButCannotBeReadIsNeverWrittenOver) {
    // Root reads a file whatever its permissions, so the cases that fail for
    // everyone are links that lead nowhere (a drive not mounted) or loop, and
    // a folder in the file's place, which opens but cannot be read. The
    // chmod 000 case is unreadable only when the tests do not run as root;
    // as root it reads and is rewritten with the same values.
    namespace fs = std::filesystem;
    struct UnreadableCase {
        const char* name;
        void (*make)(ScratchDir&);
    };
    for (const UnreadableCase& c : {
             UnreadableCase{"link to a missing drive",
                            [](ScratchDir&) {
                                fs::create_symlink("/nonexistent-drive/configuration.txt",
                                                   settingsPath);
                            }},
             UnreadableCase{
                 "link to itself",
                 [](ScratchDir&) { fs::create_symlink("configuration.txt", settingsPath); }},
             UnreadableCase{"folder", [](ScratchDir&) { fs::create_directory(settingsPath); }},
             UnreadableCase{"no permission",
                            [](ScratchDir& d) {
                                d.write(settingsPath, "70\n40\n1");
                                fs::permissions(settingsPath, fs::perms::none);
                            }},
         }) {
        SCOPED_TRACE(c.name);
        fs::remove_all("data");
        fs::create_directories("data/save");
        c.make(dir);
        // symlink_status does not follow links, so it records the entry itself for the comparison
        // after the save.
        const fs::file_status before = fs::symlink_status(settingsPath);
        const std::string linkTarget =
            fs::is_symlink(before) ? fs::read_symlink(settingsPath).string() : "";
        // This probe sees the chmod 000 file as readable when running as root, and then the zero
        // checks are skipped.
        const bool readable = std::ifstream(settingsPath).good() && !fs::is_directory(settingsPath);
        musicVolume = soundVolume = gameCompleted = 77;
        loadSettings();
        if (!readable) {
            EXPECT_EQ(musicVolume, 0);
            EXPECT_EQ(soundVolume, 0);
            EXPECT_EQ(gameCompleted, 0);
        }
        // A save after a failed load must not replace the entry with the zeroed values.
        saveSettings();
        EXPECT_EQ(fs::symlink_status(settingsPath).type(), before.type());
        if (fs::is_symlink(before)) {
            std::error_code notALink;
            // The error_code overload makes a non-link fail the comparison instead of throwing.
            EXPECT_EQ(fs::read_symlink(settingsPath, notALink).string(), linkTarget);
        }
        if (fs::is_regular_file(before)) {
            // Read permission is restored only so the test can read the file back, and the content
            // must still be the original.
            fs::permissions(settingsPath, fs::perms::owner_read);
            EXPECT_EQ(dir.read(settingsPath), "70\n40\n1");
        }
    }
}

TEST_F(SettingsTest, APipeADeviceOrAHugeFileIsZeroesWithoutWaitingAndIsKept) {
    if (!haveOddFiles())
        GTEST_SKIP() << "no pipes or /dev/zero on this system";
    namespace fs = std::filesystem;
    struct SpecialCase {
        const char* name;
        void (*make)();
    };
    for (const SpecialCase& c : {
             SpecialCase{"pipe with no writer", [] { makePipe(settingsPath); }},
             SpecialCase{"link to /dev/zero", [] { linkToEndlessDevice(settingsPath); }},
             SpecialCase{"huge file", [] { writeBlankLines(settingsPath, maxDataFileBytes + 1); }},
         }) {
        SCOPED_TRACE(c.name);
        fs::remove_all("data");
        c.make();
        const fs::file_status before = fs::symlink_status(settingsPath);
        // Only a regular file has a size to compare. A pipe or a link gets 0.
        const auto sizeBefore = fs::is_regular_file(before) ? fs::file_size(settingsPath) : 0;
        musicVolume = soundVolume = gameCompleted = 77;
        EXPECT_TRUE(finishesWithin(loadSettings, settingsPath)) << "loading waited on the pipe";
        EXPECT_EQ(musicVolume, 0);
        EXPECT_EQ(soundVolume, 0);
        EXPECT_EQ(gameCompleted, 0);
        // A changed value gives the save something different to write, yet the odd entry must stay
        // as it was.
        musicVolume = 70;
        saveSettings();
        EXPECT_EQ(fs::symlink_status(settingsPath).type(), before.type());
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(fs::file_size(settingsPath), sizeBefore);
        }
        // symlink_status also catches a dangling link left at the .tmp name.
        EXPECT_FALSE(fs::exists(fs::symlink_status(std::string(settingsPath) + ".tmp")));
    }
}

TEST_F(SettingsTest, ALinkedSettingsFileStaysALinkAndItsTargetIsRewritten) {
    // A player keeps the settings in a synced folder, through one link or two.
    namespace fs = std::filesystem;
    for (bool twoLinks : {false, true}) {
        SCOPED_TRACE(twoLinks ? "two links" : "one link");
        fs::remove_all("data");
        fs::remove_all("synced");
        dir.write("synced/configuration.txt", "70\n40\n0");
        fs::create_directories("data/save");
        // Absolute targets make each link resolve whatever folder it sits in.
        const fs::path target = fs::absolute("synced/configuration.txt");
        if (twoLinks) {
            fs::create_symlink(target, "synced/current.txt");
            fs::create_symlink(fs::absolute("synced/current.txt"), settingsPath);
        } else {
            fs::create_symlink(target, settingsPath);
        }
        const fs::path firstLink = fs::read_symlink(settingsPath);
        loadSettings();
        EXPECT_EQ(musicVolume, 70);
        EXPECT_EQ(soundVolume, 40);
        gameCompleted = 1;
        saveSettings();
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(settingsPath)));
        // The link at settingsPath keeps its first target, the middle link survives in the
        // two-link case, and the new text lands in the final file.
        EXPECT_EQ(fs::read_symlink(settingsPath), firstLink);
        EXPECT_EQ(twoLinks, fs::is_symlink(fs::symlink_status("synced/current.txt")));
        EXPECT_EQ(dir.read("synced/configuration.txt"), "70\n40\n1");
        // The temporary file was made and renamed beside the target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(std::string(settingsPath) + ".tmp")));
        EXPECT_FALSE(fs::exists(fs::symlink_status("synced/configuration.txt.tmp")));
    }
}

// A symlink planted at the .tmp name must not be followed: the file it points to stays intact, and
// settingsPath ends up a plain file with the new values.
TEST_F(SettingsTest, ALinkPlantedAtTheTemporaryNameDoesNotRedirectTheWrite) {
    dir.write(settingsPath, "70\n40\n1");
    dir.write("elsewhere.txt", "not the settings");
    std::filesystem::create_symlink(std::filesystem::absolute("elsewhere.txt"),
                                    std::string(settingsPath) + ".tmp");
    musicVolume = 20;
    soundVolume = 30;
    gameCompleted = 1;
    saveSettings();
    EXPECT_EQ(dir.read("elsewhere.txt"), "not the settings");
    EXPECT_FALSE(std::filesystem::is_symlink(settingsPath));
    EXPECT_EQ(dir.read(settingsPath), "20\n30\n1");
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::symlink_status(std::string(settingsPath) + ".tmp")));
}

// A stale .tmp file affects neither the load nor the save, which replaces it.
TEST_F(SettingsTest, ALeftoverTemporaryFileFromACrashDoesNotMatter) {
    dir.write(settingsPath, "70\n40\n1");
    dir.write(std::string(settingsPath) + ".tmp", "3"); // killed mid-write last time
    loadSettings();
    EXPECT_EQ(musicVolume, 70);
    EXPECT_EQ(gameCompleted, 1);
    soundVolume = 55;
    saveSettings();
    EXPECT_EQ(dir.read(settingsPath), "70\n55\n1");
}

} // namespace
