// file_text_test.cpp -- what counts as a readable data file: a regular file
// up to the cap, through links; pipes, devices, folders and huge files never.
#include "levels/file_text.h"

#include "support/scratch_dir.h"
#include "support/odd_files.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// One kind of path: make creates it inside the scratch folder, and status is the expected result.
// reason is searched for within the reason given, and an empty reason is found in any string.
struct FileCase {
    const char* name;
    void (*make)(const ScratchDir&, const fs::path&);
    FileStatus status;
    const char* reason; // part of the reason given, for an unreadable file
};

TEST(FileText, ReadsOnlyRegularFilesUpToTheCapAndNeverWaits) {
    if (!haveOddFiles())
        GTEST_SKIP() << "no pipes or /dev/zero on this system";
    ScratchDir dir;
    for (const FileCase& c : {
             FileCase{"regular file",
                      [](const ScratchDir&d, const fs::path&p) { d.write(p.string(), "10\n"); },
                      FileStatus::read, ""},
             FileCase{"link to a regular file",
                      [](const ScratchDir&d, const fs::path&p) {
                          // The target lives under another name, so only the link sits at the path
                          // that is read.
                          d.write("elsewhere.csv", "10\n");
                          fs::create_symlink(d.path() / "elsewhere.csv", p);
                      },
                      FileStatus::read, ""},
             FileCase{
                 "exactly the cap",
                 [](const ScratchDir&, const fs::path&p) { writeBlankLines(p, maxDataFileBytes); },
                 FileStatus::read, ""},
             FileCase{"nothing", [](const ScratchDir&, const fs::path&) {}, FileStatus::missing,
                      ""},
             FileCase{"link that leads nowhere",
                      [](const ScratchDir&, const fs::path&p) {
                          // A link whose target does not exist counts as unreadable, not missing.
                          fs::create_symlink("/nonexistent-drive/level.csv", p);
                      },
                      FileStatus::unreadable, ""},
             FileCase{"pipe with no writer",
                      [](const ScratchDir&, const fs::path&p) { makePipe(p); },
                      FileStatus::unreadable, "not a regular file"},
             FileCase{"link to /dev/zero",
                      [](const ScratchDir&, const fs::path&p) { linkToEndlessDevice(p); },
                      FileStatus::unreadable, "not a regular file"},
             FileCase{"folder",
                      [](const ScratchDir&, const fs::path&p) { fs::create_directories(p); },
                      FileStatus::unreadable, "not a regular file"},
             FileCase{"one byte past the cap",
                      [](const ScratchDir&, const fs::path&p) {
                          // One byte over maxDataFileBytes is refused, while a file of exactly the
                          // cap is read.
                          writeBlankLines(p, maxDataFileBytes + 1);
                      },
                      FileStatus::unreadable, "larger than"},
         }) {
        SCOPED_TRACE(c.name);
        // Each case gets a file named after it, which lets the checks after the loop read two of
        // them again.
        const fs::path path = dir.path() / (std::string(c.name) + ".csv");
        c.make(dir, path);
        FileText file;
        // Opening a pipe that has no writer can block, so each read runs through finishesWithin
        // and must return in time.
        EXPECT_TRUE(finishesWithin([&] { file = readFileText(path); }, path))
            << "reading waited for a writer";
        EXPECT_EQ(file.status, c.status);
        EXPECT_NE(file.reason.find(c.reason), std::string::npos) << file.reason;
        if (c.status != FileStatus::read) {
            // Any read that fails leaves the text empty.
            EXPECT_TRUE(file.text.empty());
        }
    }
    EXPECT_EQ(readFileText(dir.path() / "regular file.csv").text, "10\n");
    // The file at the cap is read whole, all maxDataFileBytes bytes of it.
    EXPECT_EQ(readFileText(dir.path() / "exactly the cap.csv").text.size(), maxDataFileBytes);
}

} // namespace
