// hostile_levels_test.cpp -- the level tool on what a careless or hostile
// author leaves: pipes, device links and huge files in a level file's place,
// a million repeated problems, a mistyped directory, a floor too big to search.
#include "climb_graph.h"
#include "climb_trace.h"
#include "commands.h"
#include "level_fixture.h"
#include "levels/file_text.h"
#include "levels/level_format.h"
#include "search_cap.h"
#include "support/odd_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Prints the whole output on failure, so a missing message shows what was said instead.
void expectSays(const std::string& output, const std::string& text) {
    EXPECT_NE(output.find(text), std::string::npos) << "expected \"" << text << "\" in:\n"
                                                    << output;
}

// The file name level_<floor>.csv in the fixture's directory, the name the messages below quote.
fs::path levelFile(const LevelDirectory& directory, int floor) {
    return fs::path(directory.path()) / ("level_" + std::to_string(floor) + ".csv");
}

TEST(HostileLevels, PipesDevicesAndHugeFilesAreNamedWithoutWaiting) {
    // Skipped rather than failed where pipes or /dev/zero cannot be made.
    if (!haveOddFiles())
        GTEST_SKIP() << "no pipes or /dev/zero on this system";
    LevelDirectory directory("odd-files");
    // The fixture's files go first so the pipe, link and big file can take their names.
    for (int floor : {3, 4, 5})
        directory.remove(floor);
    makePipe(levelFile(directory, 3));
    linkToEndlessDevice(levelFile(directory, 4));
    // One byte past maxDataFileBytes, just too large to read.
    writeBlankLines(levelFile(directory, 5), maxDataFileBytes + 1);
    std::ostringstream out;
    int status = 0;
    // Nobody writes to the pipe, so a check that opened it to read would wait; finishesWithin is
    // given the pipe's path along with the call.
    EXPECT_TRUE(
        finishesWithin([&] { status = runCheck(directory.path(), out, defaultShownPerFloor); },
                       levelFile(directory, 3)))
        << "the check waited on the pipe";
    // The check reports the three unreadable files and returns 1; floor 3's message adds that the
    // game plays the default level.
    EXPECT_EQ(status, 1);
    expectSays(out.str(), "level_3.csv: cannot be read (not a regular file); the game plays "
                          "the default level");
    expectSays(out.str(), "level_4.csv: cannot be read (not a regular file)");
    expectSays(out.str(), "level_5.csv: cannot be read (larger than 1024 KiB");
}

TEST(HostileLevels, AMillionRepeatedProblemsAreCountedInFew) {
    LevelDirectory directory("repeated");
    // The level's text, a million newlines and then one block line "4,4", so the file holds
    // 999,999 empty block lines.
    directory.write(3, levelText(openRoom(LevelDirectory::easyLadder(3))) +
                           std::string(1000000, '\n') + "4,4"); // 999,999 empty lines
    const LevelSet set = loadLevelSet(directory.path());
    // However many times a problem repeats, at most keptProblemsPerKind are kept, while the
    // messages still give the full count.
    EXPECT_LE(set.problems.size(), keptProblemsPerKind);
    std::ostringstream out;
    EXPECT_EQ(runCheck(directory.path(), out, defaultShownPerFloor), 1);
    expectSays(out.str(), "level_3.csv:12: empty block line ignored\n");
    expectSays(out.str(), "level_3.csv: ... and 999994 more like: empty block line ignored\n");
    expectSays(out.str(), ": 999999 problems\n");
}

TEST(HostileLevels, AMistypedDirectoryStopsEveryCommandWithStatusOne) {
    // Removed first so the path surely names no directory.
    const std::string nowhere = (fs::temp_directory_path() / "velmora-no-such-levels").string();
    fs::remove_all(nowhere);
    LevelDirectory partial("one-missing");
    // With only floor 17 missing, the error stream must hold that one line and nothing more.
    partial.remove(17);
    using Command = std::function<int(const std::string&, std::ostream&, std::ostream&)>;
    const std::vector<std::pair<const char*, Command>> commands = {
        {"solve", runSolve},
        {"solve --trace", runTrace},
        {"stats", runStats},
        {"play",
         [](const std::string& dir, std::ostream& out, std::ostream& err) {
             return runPlay(dir, ClimbState{0, {8, 8}, {}, 0}, "W", out, err);
         }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        std::ostringstream out, err;
        EXPECT_EQ(command(nowhere, out, err), 1);
        // Every command must stop before any output, on both directories.
        EXPECT_EQ(out.str(), "") << "default floors were worked on";
        expectSays(err.str(), "level_1.csv: missing; the game plays the default level\n");
        expectSays(err.str(), "level_30.csv: missing");
        std::ostringstream partialOut, partialErr;
        EXPECT_EQ(command(partial.path(), partialOut, partialErr), 1);
        EXPECT_EQ(partialErr.str(), "level_17.csv: missing; the game plays the default level\n");
    }
    std::ostringstream out;
    // runCheck takes only an output stream; it too returns 1 for the missing directory.
    EXPECT_EQ(runCheck(nowhere, out, defaultShownPerFloor), 1);
}

TEST(HostileLevels, AFloorWithTooManyStatesIsNamedWithTheCap) {
    // An open floor with a dozen blocks: more layouts than any machine holds.
    LevelDirectory directory("explodes");
    std::vector<CellPos> blocks;
    // Twelve blocks, columns 2 to 7 of rows 3 and 5, with the column first as in the pushes of the
    // step tests.
    for (int row : {3, 5})
        for (int column = 2; column < 8; ++column)
            blocks.push_back({column, row});
    directory.write(2, levelText(openRoom(LevelDirectory::easyLadder(2)), blocks));
    const LevelSet set = loadLevelSet(directory.path());
    try {
        // With a cap of 5000 states the search throws SearchCapReached; its floor is the index 1,
        // which the message below shows as floor 2.
        exploreClimb(set, 5000);
        ADD_FAILURE() << "the search went past its cap";
    } catch (const SearchCapReached& stop) {
        EXPECT_EQ(stop.floor, 1);
        EXPECT_EQ(stop.cap, 5000u);
    }
    // The command line turns it into a message and status 1, never an abort.
    std::ostringstream out, err;
    // runWithinLimits catches the cap, writes the message to err and returns 1; the line already
    // written to out does not change that.
    EXPECT_EQ(runWithinLimits(
                  [&] {
                      out << "searching\n";
                      return static_cast<int>(exploreClimb(set, 5000).nodes.size());
                  },
                  out, err),
              1);
    expectSays(err.str(), "velmora-levels: floor 2 (level_2.csv) has too many states to search: "
                          "the search stopped at its cap of 5000 states");
    // A call that returns normally gives back its own value.
    EXPECT_EQ(runWithinLimits([] { return 7; }, out, err), 7);
}

} // namespace
