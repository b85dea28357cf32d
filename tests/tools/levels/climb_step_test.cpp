// climb_step_test.cpp -- one key of the climb: falls, chains, loops, spikes
// and blocks that start afresh whenever a floor is entered.
#include "climb_step.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

namespace {

// Direction arguments for applyMove. The moves below show that left and right change a CellPos's
// first value and up and down its second: left from {5, 4} reaches {4, 4}.
constexpr int up = 0, left = 1, down = 2, right = 3;

// Splits each row string into one-character cells, so a row of openRoom becomes a grid row of the
// same length.
LevelGrid gridOf(const std::vector<std::string>& rows) {
    LevelGrid grid;
    for (const std::string& row : rows) {
        grid.emplace_back();
        for (char cell : row)
            grid.back().push_back(std::string(1, cell));
    }
    return grid;
}

/// Thirty open rooms, each with its ladder far away at row 1, column 8.
LevelSet openClimb() {
    // One empty block list per floor, so set.blocks[floor] exists for any floor a test fills.
    LevelSet set;
    for (int floor = 0; floor < floorCount; ++floor) {
        set.grids.push_back(gridOf(openRoom({8, 1})));
        set.blocks.emplace_back();
    }
    return set;
}

// Indexes with no bounds check, so the cell must lie inside that floor's grid.
void setCell(LevelSet& set, int floor, CellPos cell, char code) {
    set.grids[floor][cell.row][cell.column] = std::string(1, code);
}

// Stepping on to floor index 3's ladder lands at the same cell of floor 4, itself a ladder, so one
// move climbs on to floor 5.
TEST(ClimbStep, LadderOntoLadderClimbsTwoFloors) {
    LevelSet set = openClimb();
    setCell(set, 3, {4, 4}, 'W');
    setCell(set, 4, {4, 4}, 'W');
    MoveResult move = applyMove(set, {3, {5, 4}, {}, 0}, left);
    ASSERT_TRUE(move.moved);
    EXPECT_EQ(move.landing.rest, Rest::OnFloor);
    EXPECT_EQ(move.landing.state.floor, 5);
    EXPECT_EQ(move.landing.state.player, (CellPos{4, 4}));
}

// The hole drops to floor 5's ladder at the same cell, which climbs straight back to the hole;
// applyMove reports Loop instead of repeating it.
TEST(ClimbStep, HoleAboveLadderIsAnEndlessLoop) {
    LevelSet set = openClimb();
    setCell(set, 6, {4, 4}, 'H');
    setCell(set, 5, {4, 4}, 'W');
    MoveResult move = applyMove(set, {6, {5, 4}, {}, 0}, left);
    ASSERT_TRUE(move.moved);
    EXPECT_EQ(move.landing.rest, Rest::Loop);
}

TEST(ClimbStep, EnteringOnTheLadderBelowAHoleLoopsToo) {
    LevelSet set = openClimb();
    setCell(set, 6, {4, 4}, 'H');
    setCell(set, 5, {4, 4}, 'W');
    // The loop is found on entry as well, with no move made: the ladder under the player climbs
    // into the hole above.
    EXPECT_EQ(enterFloor(set, 5, {4, 4}, 0).rest, Rest::Loop);
}

// Falling through floor 6's hole lands on floor 5's hole at the same cell, which drops again to
// floor 4.
TEST(ClimbStep, HoleAboveHoleFallsTwoFloors) {
    LevelSet set = openClimb();
    setCell(set, 6, {4, 4}, 'H');
    setCell(set, 5, {4, 4}, 'H');
    MoveResult move = applyMove(set, {6, {5, 4}, {}, 0}, left);
    EXPECT_EQ(move.landing.state.floor, 4);
    EXPECT_TRUE(move.landing.changedFloor);
}

// The phase advances by one each move and wraps after 2. Only the move made from phase 1 (so
// ending at phase 2, spikes up) drops the player from floor 8 to 7; from phases 0 and 2 the player
// stands on the spikes.
TEST(ClimbStep, SpikesDropOnlyThePlayerWhoArrivesAsTheyRise) {
    struct Case {
        int phaseBefore;
        int floorAfter;
    };
    for (Case c : {Case{0, 8}, Case{1, 7}, Case{2, 8}}) {
        LevelSet set = openClimb();
        setCell(set, 8, {4, 4}, 'S');
        MoveResult move = applyMove(set, {8, {5, 4}, {}, c.phaseBefore}, left);
        EXPECT_EQ(move.landing.state.floor, c.floorAfter) << "phase before " << c.phaseBefore;
        EXPECT_EQ(move.landing.state.spikePhase, (c.phaseBefore + 1) % 3);
    }
}

TEST(ClimbStep, MoveIntoTheBorderIsRefused) {
    LevelSet set = openClimb();
    // From column 1, row 1 going up meets the border row, so the move is refused and moved is
    // false.
    EXPECT_FALSE(applyMove(set, {8, {1, 1}, {}, 1}, up).moved);
}

TEST(ClimbStep, BlocksOnHolesFallBeforeThePlayerMovesAgain) {
    LevelSet set = openClimb();
    setCell(set, 2, {4, 5}, 'H');
    // Entering the floor drops the block at {4, 5} into the hole, leaving only {4, 4}.
    set.blocks[2] = {{4, 5}, {4, 4}}; // the first stands on the hole from the start
    Landing entry = enterFloor(set, 2, {8, 8}, 0);
    ASSERT_EQ(entry.state.blocks.size(), 1u);
    // Pushing down moves the block from {4, 4} on to the hole at {4, 5}; it falls within the same
    // move, so no block is left.
    MoveResult push = applyMove(set, {2, {4, 3}, entry.state.blocks, 0}, down);
    ASSERT_TRUE(push.moved);
    EXPECT_TRUE(push.pushed);
    EXPECT_TRUE(push.landing.state.blocks.empty());
}

TEST(ClimbStep, EveryBlockOnAHoleFallsAndTheOthersKeepTheirOrder) {
    LevelSet set = openClimb();
    setCell(set, 2, {4, 5}, 'H');
    setCell(set, 2, {6, 2}, 'H');
    // Thousands of blocks on the holes, as a hostile file may hold, between
    // blocks that stand on floor or off the board.
    set.blocks[2] = {{3, 3}};
    for (int i = 0; i < 5000; ++i)
        set.blocks[2].push_back(i % 2 ? CellPos{4, 5} : CellPos{6, 2});
    set.blocks[2].push_back({12, 2});
    set.blocks[2].push_back({2, 7});
    const Landing entry = enterFloor(set, 2, {8, 8}, 0);
    // All 5000 blocks on holes fall on entry; the block on floor and the two the file places off
    // the board stay, in the file's order.
    EXPECT_EQ(entry.state.blocks, (std::vector<CellPos>{{3, 3}, {12, 2}, {2, 7}}));
}

TEST(ClimbStep, FloorLeftAndEnteredAgainHasItsFileBlocks) {
    LevelSet set = openClimb();
    setCell(set, 2, {2, 2}, 'H');
    setCell(set, 1, {2, 8}, 'W');
    set.blocks[2] = {{6, 6}};
    ClimbState state{2, {5, 6}, set.blocks[2], 0};
    // The player at column 5 pushes the block from column 6 to 7.
    state = applyMove(set, state, right).landing.state; // push the block to column 7
    ASSERT_EQ(state.blocks[0], (CellPos{7, 6}));
    state.player = {2, 3};
    // Up from row 3 reaches the hole at row 2, dropping to floor 1 at the same cell.
    state = applyMove(set, state, up).landing.state; // through the hole
    ASSERT_EQ(state.floor, 1);
    // Six steps down from row 2 reach floor 1's ladder at row 8, climbing back to floor 2.
    for (int step = 0; step < 6; ++step)
        state = applyMove(set, state, down).landing.state; // to the ladder at row 8
    ASSERT_EQ(state.floor, 2);
    // Re-entry restores the file's blocks, so the earlier push is forgotten.
    EXPECT_EQ(state.blocks, set.blocks[2]);
}

TEST(ClimbStep, LadderOfTheLastFloorIsTheEnding) {
    LevelSet set = openClimb();
    // Up from row 2, column 8 reaches the last floor's ladder at row 1; the player stays on that
    // cell and the climb ends.
    MoveResult move = applyMove(set, {floorCount - 1, {8, 2}, {}, 0}, up);
    EXPECT_EQ(move.landing.rest, Rest::Ending);
    EXPECT_EQ(move.landing.state.player, (CellPos{8, 1}));
}

} // namespace
