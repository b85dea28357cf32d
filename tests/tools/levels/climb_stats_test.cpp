// climb_stats_test.cpp -- the stats table's columns and the summary lines of
// waits, likeness and costly mistakes, as level designers read them.
#include "climb_stats.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string statsOf(const LevelDirectory& directory) {
    const LevelSet set = loadLevelSet(directory.path());
    const ClimbGraph graph = exploreClimb(set);
    std::ostringstream out;
    printStatsTable(out, set, measureClimb(set, graph, solveFloors(graph), firstCombinedFloor));
    return out.str();
}

std::string lineStarting(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0)
            return line;
    return "";
}

TEST(ClimbStats, SummaryNamesWaitsLikenessAndCostlyMistakes) {
    LevelDirectory directory("stats-summary");
    // Floor 2: a corridor whose spikes make the player step back and forth
    // once (16 moves instead of 14).
    std::vector<std::string> rows = {"OOOOOOOOOO", "O...S....O", "OOOOOOOO.O", "OOOOOOOO.O",
                                     "OOOOOOOO.O", "OOOOOOOO.O", "OOOOOOOO.O", "OOOOOOOO.O",
                                     "OOOOOOOOWO", "OOOOOOOOOO"};
    directory.write(2, levelText(rows));
    // Floor 5: a block pushed up the corridor shuts the way; the spikes at
    // row 7, column 1 drop to floor 4, whose hole there drops on to floor 3.
    rows = {"OOOOOOOOOO", "OW.......O", "OOOOOOOO.O", "OOOOOOOO.O", "OOOOOOOO.O",
            "OOOOOOOO.O", "O........O", "OS.......O", "O........O", "OOOOOOOOOO"};
    directory.write(5, levelText(rows, {{7, 6}}));
    rows = openRoom(LevelDirectory::easyLadder(4));
    rows[7][1] = 'H';
    directory.write(4, levelText(rows));

    const std::string stats = statsOf(directory);
    EXPECT_EQ(
        lineStarting(stats, "| Floor"),
        "| Floor | Moves | Pushes | Box changes | Jumps | Waits | Mechanics | Mistake states | "
        "Mistake cost | Tower route | Likest | Decorations | States |");
    EXPECT_NE(lineStarting(stats, "| 2 | 16 | 0 | 0 | 0 | 2 |"), "") << stats;
    EXPECT_NE(lineStarting(stats, "| 11 | 14 | 0 | 0 | 0 | 0 |").find("| 12 (100%) |"),
              std::string::npos)
        << stats;
    EXPECT_EQ(lineStarting(stats, "Waits:"),
              "Waits: 2 of 422 moves (0.5%); most on one floor from 11 on: 0 (floor 11).");
    EXPECT_EQ(lineStarting(stats, "Most alike"),
              "Most alike floors from 11 on: 11 and 12, 100% of the inner cells alike.");
    const std::string costly = lineStarting(stats, "Mistakes whose way back");
    EXPECT_EQ(costly.rfind("Mistakes whose way back is longer than the way up or goes down more "
                           "than one floor: 5 (worst ",
                           0),
              0u)
        << costly;
    EXPECT_NE(costly.find(", down 2)."), std::string::npos) << costly;
}

} // namespace
