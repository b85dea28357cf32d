// level_set_test.cpp -- reading a level directory: every malformed case is
// named by file and line, and unplayable files play as the default level.
#include "commands.h"
#include "level_fixture.h"
#include "level_lint.h"
#include "levels/level_format.h"
#include "levels/level_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Each problem goes through formatProblem, so the tests match the same "file:line: message" text
// the check prints.
std::vector<std::string> formatted(const std::vector<FileProblem>& problems) {
    std::vector<std::string> lines;
    for (const FileProblem& problem : problems)
        lines.push_back(formatProblem(problem));
    return lines;
}

// Matching a substring lets each expectation give only the start of a message.
bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// Dropping "10\n" leaves the ten board lines of a walled room joined by "\n", with no line feed at
// either end. Each line is 19 characters, or 20 with its "\n".
const std::string goodBoard = levelText(openRoom({8, 8})).substr(3); // the ten board lines

struct MalformedCase {
    const char* name;
    std::string text;
    const char* expected; // part of the message, with file and line
};

class MalformedLevel : public ::testing::TestWithParam<MalformedCase> {};

// Each case replaces floor 3 of an otherwise easy directory. It is then checked twice: in the
// loaded problems, and in what runCheck prints along with its exit code 1.
TEST_P(MalformedLevel, IsReportedWithFileAndLine) {
    LevelDirectory directory(std::string("malformed-") + GetParam().name);
    directory.write(3, GetParam().text);
    const std::vector<std::string> problems = formatted(loadLevelSet(directory.path()).problems);
    EXPECT_TRUE(anyContains(problems, GetParam().expected))
        << "expected \"" << GetParam().expected << "\" among:\n"
        << ::testing::PrintToString(problems);

    std::ostringstream out;
    EXPECT_EQ(runCheck(directory.path(), out, defaultShownPerFloor), 1);
    EXPECT_NE(out.str().find(GetParam().expected), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(
    EveryCase, MalformedLevel,
    ::testing::Values(
        MalformedCase{"count9", "9\n" + goodBoard, "level_3.csv:1: count line says 9"},
        MalformedCase{"countword", "ten\n" + goodBoard, "level_3.csv:1: count line holds no"},
        MalformedCase{"countcomma", "10,\n" + goodBoard, "level_3.csv:1: count line field"},
        MalformedCase{"empty", "", "level_3.csv: board is not 10 rows"},
        MalformedCase{"shortboard", "10\nO,O,O,O,O,O,O,O,O,O\n.,.,.,.,.,.,.,.,.,.",
                      "level_3.csv:4: file ends after 2 board lines"},
        MalformedCase{"nineCells", "10\n" + goodBoard.substr(0, 40) + goodBoard.substr(42),
                      "level_3.csv:4: board line has 9 cells"},
        MalformedCase{"letters", "10\n" + goodBoard + "\n4,x", "level_3.csv:12: block line field"},
        MalformedCase{"huge", "10\n" + goodBoard + "\n4,99999999999",
                      "level_3.csv:12: block line field"},
        MalformedCase{"single", "10\n" + goodBoard + "\n4", "level_3.csv:12: block line gives no"},
        MalformedCase{"blankMiddle", "10\n" + goodBoard + "\n\n2,2",
                      "level_3.csv:12: empty block line"},
        MalformedCase{"offBoard", "10\n" + goodBoard + "\n12,3",
                      "level_3.csv:12: block at column 12, row 3 is off the board"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(LevelSet, UnplayableFilePlaysTheDefaultLevelAndLeavesTheAlternationAlone) {
    LevelDirectory directory("unplayable");
    // A lone number would make the next block line row-first, had it counted.
    directory.write(2, "9\n" + goodBoard + "\n5");
    // Floor 3 sits right after the unplayable floor 2. Its single block must still come out
    // exactly as written.
    directory.write(3, levelText(openRoom({8, 8}), {{4, 6}}));
    const LevelSet set = loadLevelSet(directory.path());
    // Grids and blocks are indexed from 0, so index 1 is floor 2.
    EXPECT_EQ(set.grids[1], defaultLevel());
    EXPECT_TRUE(set.blocks[1].empty());
    ASSERT_EQ(set.blocks[2].size(), 1u);
    EXPECT_EQ(set.blocks[2][0], (CellPos{4, 6}));
}

TEST(LevelSet, MissingFileIsNamedAndPlaysTheDefaultLevel) {
    LevelDirectory directory("missing");
    directory.remove(7);
    const LevelSet set = loadLevelSet(directory.path());
    EXPECT_TRUE(anyContains(formatted(set.problems), "level_7.csv: missing"));
    // Floor 7 is at index 6.
    EXPECT_EQ(set.grids[6], defaultLevel());
}

TEST(LevelSet, UnreadableFileIsNamedAndPlaysTheDefaultLevel) {
    LevelDirectory directory("unreadable");
    // A folder opens like a file but cannot be read, for root as for anyone.
    directory.remove(4);
    // A directory now stands where level_4.csv was.
    std::filesystem::create_directory(std::filesystem::path(directory.path()) / "level_4.csv");
    const LevelSet set = loadLevelSet(directory.path());
    EXPECT_TRUE(anyContains(formatted(set.problems), "level_4.csv: cannot be read"));
    EXPECT_EQ(set.grids[3], defaultLevel());
    EXPECT_TRUE(set.blocks[3].empty());

    std::ostringstream out;
    EXPECT_EQ(runCheck(directory.path(), out, defaultShownPerFloor), 1);
    EXPECT_NE(out.str().find("level_4.csv: cannot be read"), std::string::npos) << out.str();
}

TEST(LevelSet, FinalLineFeedIsNoProblem) {
    LevelDirectory directory("finalnewline");
    // A line feed after the last block line must not count as an empty block line.
    directory.write(3, levelText(openRoom({8, 8}), {{4, 6}}) + "\n");
    EXPECT_TRUE(loadLevelSet(directory.path()).problems.empty());
}

TEST(LevelLint, BoardsThatMisbehaveWithoutPlayAreNamedByLine) {
    LevelDirectory directory("lint");
    std::vector<std::string> ground = openRoom({1, 1});
    ground[5][4] = 'H';
    ground[6][2] = 'S';
    ground[7][3] = 'w';
    directory.write(1, levelText(ground));
    std::vector<std::string> second = openRoom({8, 8});
    second[2][1] = 'H'; // falls onto nothing special
    directory.write(2, levelText(second));
    std::vector<std::string> third = openRoom({1, 1});
    third[8][8] = 'H'; // right above the ladder of floor 2
    directory.write(3, levelText(third));

    const std::vector<std::string> problems =
        formatted(lintLevelSet(loadLevelSet(directory.path())));
    EXPECT_TRUE(anyContains(problems, "level_1.csv:7: \"H\" at row 5, column 4 does nothing"));
    EXPECT_TRUE(anyContains(problems, "level_1.csv:8: \"S\" at row 6, column 2 does nothing"));
    EXPECT_TRUE(anyContains(problems, "level_1.csv:9: cell \"w\" at row 7, column 3 is no cell"));
    EXPECT_TRUE(anyContains(problems, "level_3.csv:10: \"H\" at row 8, column 8 drops onto the "
                                      "ladder of level_2.csv"));
    // Floor 2's hole at row 2, column 1 lands on floor 1's plain cell, so floor 2 must raise
    // nothing.
    EXPECT_FALSE(anyContains(problems, "level_2.csv:")); // its hole lands on plain floor
}

} // namespace
