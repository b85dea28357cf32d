// climb_measures_test.cpp -- what the stats measure on small climbs: mistakes
// and the way down that mends them, tower routes, box changes, decorations,
// spike timing, waits, the likest floor and the figures of the whole climb.
#include "climb_measures.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

ClimbMeasures measure(const LevelDirectory& directory, int firstJudged = 1) {
    const LevelSet set = loadLevelSet(directory.path());
    const ClimbGraph graph = exploreClimb(set);
    return measureClimb(set, graph, solveFloors(graph), firstJudged);
}

/// Floor 5 is entered at row 8, column 8 and climbs at row 1, column 1; the
/// block at row 6, column 7 can be pushed up the only corridor into its corner.
std::vector<std::string> blockCorridor() {
    return {"OOOOOOOOOO", "OW.......O", "OOOOOOOO.O", "OOOOOOOO.O", "OOOOOOOO.O",
            "OOOOOOOO.O", "O........O", "O........O", "O........O", "OOOOOOOOOO"};
}

bool hasPiece(const FloorMeasures& floor, FloorPiece::Kind kind, CellPos cell) {
    for (const FloorPiece& piece : floor.decorations)
        if (piece.kind == kind && piece.cell == cell)
            return true;
    return false;
}

TEST(ClimbMeasures, EasyClimbAsksNothing) {
    LevelDirectory directory("measure-easy");
    const ClimbMeasures climb = measure(directory);
    ASSERT_EQ(climb.floors.size(), static_cast<std::size_t>(floorCount));
    for (const FloorMeasures& floor : climb.floors) {
        EXPECT_EQ(floor.moves(), 14) << "floor " << floor.solution.floor + 1;
        EXPECT_EQ(floor.mistakeStates, 0u);
        EXPECT_FALSE(floor.isTowerRoute());
        EXPECT_FALSE(floor.asksSomething());
        EXPECT_TRUE(floor.decorations.empty());
    }
    EXPECT_EQ(climb.wholeClimbMoves, 14 * floorCount);
    EXPECT_EQ(climb.solutionMoves, 14 * floorCount);
}

TEST(ClimbMeasures, WrongPushWithAWayDownIsAMistakeNotASoftLock) {
    LevelDirectory directory("measure-mistake");
    std::vector<std::string> rows = blockCorridor();
    rows[7][2] = 'S'; // the way down to floor 4, whose ladder leads back
    directory.write(5, levelText(rows, {{7, 6}}));
    const FloorMeasures floor = measure(directory).floors[4];
    EXPECT_GT(floor.mistakeStates, 0u);
    EXPECT_LT(floor.mistakeStates, floor.states);
    EXPECT_EQ(floor.softLocks, 0u);
    // The spikes mend the mistake and the block makes it: neither is furniture.
    EXPECT_FALSE(hasPiece(floor, FloorPiece::Spikes, {2, 7}));
    EXPECT_FALSE(hasPiece(floor, FloorPiece::Block, {7, 6}));

    directory.write(5, levelText(rows));
    EXPECT_EQ(measure(directory).floors[4].mistakeStates, 0u);
}

TEST(ClimbMeasures, StuckBlockWithNoWayDownIsASoftLock) {
    LevelDirectory directory("measure-soft-lock");
    directory.write(5, levelText(blockCorridor(), {{7, 6}}));
    const FloorMeasures floor = measure(directory).floors[4];
    EXPECT_GT(floor.softLocks, 0u);
    EXPECT_GT(floor.mistakeStates, 0u);
}

TEST(ClimbMeasures, DetourBelowIsATowerRouteThroughTheFloorBelow) {
    LevelDirectory directory("measure-tower");
    directory.writeDetourBelow();
    const ClimbMeasures climb = measure(directory);
    EXPECT_TRUE(climb.floors[1].isTowerRoute());
    EXPECT_EQ(climb.floors[1].floorsVisited, std::vector<int>{0});
    EXPECT_FALSE(hasPiece(climb.floors[1], FloorPiece::Hole, {6, 2}));
    EXPECT_FALSE(climb.floors[2].isTowerRoute());
    EXPECT_TRUE(climb.floors[2].floorsVisited.empty());
}

TEST(ClimbMeasures, APocketPieceTheFloorAboveUsesIsNoDecoration) {
    LevelDirectory directory("measure-pocket-piece");
    // A pad where floor 2's drop lands in floor 1's pocket: it jumps straight
    // to the pocket's ladder. Floor 1's own way up never meets it.
    directory.writeDetourBelow('T');
    const ClimbMeasures withPad = measure(directory);
    EXPECT_FALSE(hasPiece(withPad.floors[0], FloorPiece::Pad, {6, 2}));

    directory.writeDetourBelow();
    EXPECT_EQ(measure(directory).floors[1].moves(), withPad.floors[1].moves() + 1);
}

TEST(ClimbMeasures, BoxChangesCountSwitchesBetweenBlocks) {
    LevelDirectory directory("measure-box-changes");
    // Floor 3 is entered at row 8, column 8: block A plugs the gap in row 6
    // and is pushed up twice, then block B plugs the way to the ladder.
    const std::vector<std::string> rows = {"OOOOOOOOOO", "OW.OOOOOOO", "O..OOOOOOO", "OO.......O",
                                           "O........O", "O........O", "OOOOOOOO.O", "O........O",
                                           "O........O", "OOOOOOOOOO"};
    directory.write(3, levelText(rows, {{8, 6}, {2, 2}}));
    const FloorMeasures floor = measure(directory).floors[2];
    // However often A is pushed, the switch to B is the one change.
    EXPECT_GE(floor.solution.pushes, 3);
    EXPECT_EQ(floor.boxChanges, 1);
}

TEST(ClimbMeasures, PiecesThatChangeNothingAreDecorations) {
    LevelDirectory directory("measure-decorations");
    // An open room with spikes off the way and a block nobody needs to move.
    std::vector<std::string> rows = openRoom(LevelDirectory::easyLadder(3));
    rows[1][8] = 'S';
    directory.write(3, levelText(rows, {{5, 5}}));
    rows = openRoom(LevelDirectory::easyLadder(2));
    rows[8][1] = 'S';
    directory.write(2, levelText(rows, {{5, 5}}));
    const ClimbMeasures climb = measure(directory, 3);
    EXPECT_TRUE(hasPiece(climb.floors[2], FloorPiece::Spikes, {8, 1}));
    EXPECT_TRUE(hasPiece(climb.floors[2], FloorPiece::Block, {5, 5}));
    // Floors below the first judged one are not judged.
    EXPECT_TRUE(climb.floors[1].decorations.empty());
}

TEST(ClimbMeasures, SpikesRisingOnTheWayForceAWait) {
    // Floor 2 is a corridor entered at row 1, column 1 with the spikes about
    // to sink; spikes three cells on rise just as the player would step on them.
    const std::vector<std::string> corridor = {
        "OOOOOOOOOO", "O........O", "OOOOOOOO.O", "OOOOOOOO.O", "OOOOOOOO.O",
        "OOOOOOOO.O", "OOOOOOOO.O", "OOOOOOOO.O", "OOOOOOOOWO", "OOOOOOOOOO"};
    LevelDirectory directory("measure-spike-timing");
    std::vector<std::string> rows = corridor;
    rows[1][4] = 'S';
    directory.write(2, levelText(rows));
    const FloorMeasures waiting = measure(directory).floors[1];
    EXPECT_TRUE(waiting.spikeTiming);
    EXPECT_GT(waiting.moves(), 14);
    // Nowhere to wait but a step and its way back: both are waits, and the
    // rest of the way is the fourteen moves of the corridor.
    EXPECT_EQ(waiting.waits, waiting.moves() - 14) << waiting.solution.keys;

    rows = corridor;
    rows[1][3] = 'S'; // reached while the spikes are down and left before they rise
    directory.write(2, levelText(rows));
    const FloorMeasures passing = measure(directory).floors[1];
    EXPECT_FALSE(passing.spikeTiming);
    EXPECT_EQ(passing.moves(), 14);
    EXPECT_EQ(passing.waits, 0);
}

TEST(ClimbMeasures, LikestFloorComparesWallsNotCodes) {
    LevelDirectory directory("measure-likeness");
    // Floor 3 has a wall bar in row 4; floor 4 has the same bar of unknown
    // codes (walls too) and spikes and a hole where floor 3 is plain floor.
    std::vector<std::string> rows = openRoom(LevelDirectory::easyLadder(3));
    rows[4].replace(2, 4, "OOOO");
    directory.write(3, levelText(rows));
    rows = openRoom(LevelDirectory::easyLadder(4));
    rows[4].replace(2, 4, "XXXX");
    rows[6][3] = 'S';
    rows[6][5] = 'H';
    directory.write(4, levelText(rows));
    directory.write(5, levelText(blockCorridor()));
    const ClimbMeasures climb = measure(directory);
    ASSERT_EQ(climb.floors.size(), static_cast<std::size_t>(floorCount));
    EXPECT_EQ(climb.floors[2].likest, 3);
    EXPECT_EQ(climb.floors[2].alikeCells, innerCells);
    EXPECT_EQ(climb.floors[3].likest, 2);
    EXPECT_EQ(climb.floors[3].alikeCells, innerCells);
    EXPECT_EQ(climb.floors[0].alikeCells, innerCells);
    // The corridor floor: of its inner cells rows 1 and 6 to 8 and column 8
    // are open, like an open room's, and the bar is walled on both.
    EXPECT_EQ(climb.floors[4].likest, 2);
    EXPECT_EQ(climb.floors[4].alikeCells, 8 + 4 + 3 * 8 + 4);
}

TEST(ClimbMeasures, RampFiguresOfTheMoves) {
    ClimbMeasures climb;
    for (int floor = 0; floor < 10; ++floor) {
        FloorMeasures measures;
        measures.solution.floor = floor;
        measures.solution.keys.assign(static_cast<std::size_t>(10 + floor * 5), 'W');
        climb.floors.push_back(measures);
    }
    EXPECT_DOUBLE_EQ(rankCorrelation(climb), 1.0);
    EXPECT_DOUBLE_EQ(medianMoves(climb, 1, 10), 32.5);
    EXPECT_DOUBLE_EQ(medianMoves(climb, 8, 10), 50.0);
    std::reverse(climb.floors.begin(), climb.floors.end());
    for (int floor = 0; floor < 10; ++floor)
        climb.floors[static_cast<std::size_t>(floor)].solution.floor = floor;
    EXPECT_DOUBLE_EQ(rankCorrelation(climb), -1.0);
}

} // namespace
