// climb_mistakes_test.cpp -- what a mistake costs on small climbs: the way
// back through one floor below or two, and mistakes with no way back.
#include "climb_measures.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

namespace {

FloorMeasures measureFloor(const LevelDirectory& directory, int number) {
    const LevelSet set = loadLevelSet(directory.path());
    const ClimbGraph graph = exploreClimb(set);
    return measureClimb(set, graph, solveFloors(graph), 1)
        .floors.at(static_cast<std::size_t>(number - 1));
}

/// Floor 5 is entered at row 8, column 8 and climbs at row 1, column 1; the
/// block at row 6, column 7 pushed up the corridor in column 8 shuts the
/// way. The spikes at row 7, column 1 drop the player to floor 4.
void writeBlockCorridorWithSpikes(const LevelDirectory& directory) {
    const std::vector<std::string> rows = {"OOOOOOOOOO", "OW.......O", "OOOOOOOO.O", "OOOOOOOO.O",
                                           "OOOOOOOO.O", "OOOOOOOO.O", "O........O", "OS.......O",
                                           "O........O", "OOOOOOOOOO"};
    directory.write(5, levelText(rows, {{7, 6}}));
}

TEST(MistakeCost, TheWayBackThroughTwoFloorsIsTheLongerWayAndIsNamed) {
    LevelDirectory directory("mistake-cost");
    writeBlockCorridorWithSpikes(directory);
    const FloorMeasures oneDown = measureFloor(directory, 5);
    ASSERT_GT(oneDown.mistakeStates, 0u);
    const MistakeCost& near = oneDown.mistakeCost;
    EXPECT_EQ(near.mistakeStates, oneDown.mistakeStates);
    EXPECT_EQ(near.stranded, 0u);
    EXPECT_EQ(near.deepestDown, 1);
    EXPECT_GT(near.worst, 8); // more than the walk from under the spikes to floor 4's ladder
    EXPECT_LE(near.median, near.worst);

    // A hole under the spikes' cell on floor 4 drops on to floor 3: the way
    // back walks 6 moves to floor 3's ladder at row 1, column 1 and 14 across
    // floor 4, where floor 4 alone took 8.
    std::vector<std::string> rows = openRoom(LevelDirectory::easyLadder(4));
    rows[7][1] = 'H';
    directory.write(4, levelText(rows));
    const FloorMeasures twoDown = measureFloor(directory, 5);
    const MistakeCost& far = twoDown.mistakeCost;
    EXPECT_EQ(far.mistakeStates, twoDown.mistakeStates);
    EXPECT_EQ(far.stranded, 0u);
    EXPECT_EQ(far.deepestDown, 2);
    EXPECT_EQ(far.worst, near.worst + 12);
    EXPECT_EQ(far.median, near.median + 12);
}

TEST(MistakeCost, AMistakeWithNoWayDownHasNoWayBack) {
    LevelDirectory directory("mistake-stranded");
    const std::vector<std::string> rows = {"OOOOOOOOOO", "OW.......O", "OOOOOOOO.O", "OOOOOOOO.O",
                                           "OOOOOOOO.O", "OOOOOOOO.O", "O........O", "O........O",
                                           "O........O", "OOOOOOOOOO"};
    directory.write(5, levelText(rows, {{7, 6}}));
    const FloorMeasures floor = measureFloor(directory, 5);
    ASSERT_GT(floor.mistakeStates, 0u);
    EXPECT_EQ(floor.mistakeCost.stranded, floor.mistakeStates);
    EXPECT_EQ(floor.mistakeCost.worst, -1);
}

TEST(MistakeCost, FloorsWithoutMistakesCostNothing) {
    LevelDirectory directory("mistake-none");
    for (const FloorMeasures& floor :
         measureClimb(loadLevelSet(directory.path()), exploreClimb(loadLevelSet(directory.path())),
                      solveFloors(exploreClimb(loadLevelSet(directory.path()))), 1)
             .floors) {
        EXPECT_EQ(floor.mistakeCost.mistakeStates, 0u);
        EXPECT_EQ(floor.mistakeCost.worst, -1);
    }
}

} // namespace
