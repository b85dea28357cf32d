// rules_test.cpp -- the pure rules: moves, pushes, jumps, spikes, falling blocks, floor changes.
#include "gameplay/rules.h"

#include "levels/level_format.h"

#include <gtest/gtest.h>

namespace {

// Ten rows of ten floor cells, indexed grid[row][column].
LevelGrid floorGrid() {
    return LevelGrid(10, LevelRow(10, "."));
}

struct MoveCase {
    const char* name;
    const char* target; // code of the cell the player steps onto
    bool blockOnTarget;
    const char* beyond; // code of the cell beyond the target
    bool blockBeyond;
    bool moved;
    bool pushed;
};

// The player stands on (4, 4) and moves right: target (5, 4), beyond (6, 4).
TEST(PlanMoveTest, StepsAndPushesByTheCodesAhead) {
    // The player may step onto ".", "H", "W", "S", "T" and "P", but not onto "O", an unknown code
    // or an empty cell. Of the codes tried, a block moves only onto a free "." or "H".
    for (const MoveCase& c : {
             MoveCase{"floor", ".", false, ".", false, true, false},
             MoveCase{"wall", "O", false, ".", false, false, false},
             MoveCase{"unknown code", "x", false, ".", false, false, false},
             MoveCase{"empty cell", "", false, ".", false, false, false},
             MoveCase{"hole", "H", false, ".", false, true, false},
             MoveCase{"ladder", "W", false, ".", false, true, false},
             MoveCase{"spikes", "S", false, ".", false, true, false},
             MoveCase{"pad", "T", false, ".", false, true, false},
             MoveCase{"plain", "P", false, ".", false, true, false},
             MoveCase{"push onto floor", ".", true, ".", false, true, true},
             MoveCase{"push into a hole", ".", true, "H", false, true, true},
             MoveCase{"push onto a ladder", ".", true, "W", false, false, false},
             MoveCase{"push onto spikes", ".", true, "S", false, false, false},
             MoveCase{"push onto a pad", ".", true, "T", false, false, false},
             MoveCase{"push onto a plain cell", ".", true, "P", false, false, false},
             MoveCase{"push into a wall", ".", true, "O", false, false, false},
             MoveCase{"push onto another block", ".", true, ".", true, false, false},
         }) {
        SCOPED_TRACE(c.name);
        LevelGrid grid = floorGrid();
        // CellPos holds column then row, so the target (5, 4) is grid[4][5].
        grid[4][5] = c.target;
        grid[4][6] = c.beyond;
        // A block at (0, 0) takes index 0, so a pushed target block must report index 1.
        std::vector<CellPos> blocks = {{0, 0}};
        if (c.blockOnTarget)
            blocks.push_back({5, 4});
        if (c.blockBeyond)
            blocks.push_back({6, 4});
        const MovePlan plan = planMove(grid, blocks, {4, 4}, 1, 0);
        EXPECT_EQ(plan.moved, c.moved);
        EXPECT_EQ(plan.pushedIndex >= 0, c.pushed);
        EXPECT_FALSE(plan.teleporting);
        if (c.moved) {
            EXPECT_EQ(plan.player, (CellPos{5, 4}));
        }
        if (c.pushed) {
            EXPECT_EQ(plan.pushedIndex, 1);
            EXPECT_EQ(plan.pushedTo, (CellPos{6, 4}));
        }
    }
}

TEST(PlanMoveTest, TheBoardsEdgeStopsPlayerAndBlock) {
    const LevelGrid grid = floorGrid();
    EXPECT_FALSE(planMove(grid, {}, {3, 0}, 0, -1).moved);
    EXPECT_FALSE(planMove(grid, {}, {9, 3}, 1, 0).moved);
    EXPECT_FALSE(planMove(grid, {{0, 5}}, {1, 5}, -1, 0).moved) << "no room beyond the block";
    EXPECT_TRUE(planMove(grid, {{1, 5}}, {2, 5}, -1, 0).moved);
}

TEST(PlanMoveTest, OnlyTheFirstBlockOnACellIsPushed) {
    const LevelGrid grid = floorGrid();
    // Blocks 1 and 2 share the target cell, yet the step succeeds, so only index 1 decides whether
    // the way is clear.
    const MovePlan plan = planMove(grid, {{9, 9}, {5, 4}, {5, 4}}, {4, 4}, 1, 0);
    EXPECT_TRUE(plan.moved);
    EXPECT_EQ(plan.pushedIndex, 1) << "the second block on the cell is never tried";
}

// Cutting row 0 to five cells makes column 5 off the board, even though row 3 still has ten cells.
TEST(PlanMoveTest, ColumnsAreLimitedByTheFirstRow) {
    LevelGrid grid = floorGrid();
    grid[0].resize(5);
    EXPECT_FALSE(planMove(grid, {}, {4, 3}, 1, 0).moved);
    EXPECT_TRUE(planMove(grid, {}, {3, 3}, 1, 0).moved);
}

struct JumpCase {
    const char* name;
    const char* middle;  // the cell jumped over, column 4
    const char* landing; // column 5, or "" for a landing outside the board
    bool blockOnLanding;
    bool moved;
    int column; // where the player ends
    bool jumped;
};

// The player stands on a pad at column 3, row 2, and moves right.
TEST(PlanMoveTest, PadsJumpTwoCellsOnlyOntoAFreeWalkableCell) {
    // A free "." or "T" landing two cells ahead gives a jump there with teleporting set, whatever
    // lies between. Otherwise the move falls back to an ordinary one-cell step onto the middle
    // cell, which a wall refuses.
    for (const JumpCase& c : {
             JumpCase{"over a wall", "O", ".", false, true, 5, true},
             JumpCase{"over a hole", "H", ".", false, true, 5, true},
             JumpCase{"onto another pad", ".", "T", false, true, 5, true},
             JumpCase{"block on the landing, wall between", "O", ".", true, false, 3, false},
             JumpCase{"block on the landing, floor between", ".", ".", true, true, 4, false},
             JumpCase{"wall on the landing", ".", "O", false, true, 4, false},
         }) {
        SCOPED_TRACE(c.name);
        LevelGrid grid = floorGrid();
        grid[2][3] = "T";
        grid[2][4] = c.middle;
        grid[2][5] = c.landing;
        std::vector<CellPos> blocks;
        if (c.blockOnLanding)
            blocks.push_back({5, 2});
        const MovePlan plan = planMove(grid, blocks, {3, 2}, 1, 0);
        EXPECT_EQ(plan.moved, c.moved);
        EXPECT_EQ(plan.teleporting, c.jumped);
        if (c.moved) {
            EXPECT_EQ(plan.player, (CellPos{c.column, 2}));
        }
    }
}

// From column 8 the landing would be column 10, off the board, so the pad gives an ordinary
// one-cell step.
TEST(PlanMoveTest, APadByTheEdgeStepsOrdinarilyAndCanPush) {
    LevelGrid grid = floorGrid();
    grid[2][8] = "T";
    const MovePlan step = planMove(grid, {}, {8, 2}, 1, 0);
    EXPECT_TRUE(step.moved);
    EXPECT_FALSE(step.teleporting);
    EXPECT_EQ(step.player, (CellPos{9, 2}));

    grid[2][3] = "T";
    // The block on the landing (5, 2) rules out the jump. The ordinary step would then push the
    // block at (4, 2) onto the one at (5, 2), so it is refused.
    const MovePlan push = planMove(grid, {{4, 2}, {5, 2}}, {3, 2}, 1, 0);
    EXPECT_FALSE(push.moved) << "landing blocked, so an ordinary step pushing into a block";
}

// Phases run 0, 1, 2 and back to 0, and the floor tests below treat phase 2 as raised.
TEST(SpikePhaseTest, CyclesThroughRaisedEveryThirdMove) {
    EXPECT_EQ(nextSpikePhase(0), 1);
    EXPECT_EQ(nextSpikePhase(1), 2);
    EXPECT_EQ(nextSpikePhase(2), 0);
}

TEST(FallingBlockTest, TheLastBlockOnAHoleFallsAndOffBoardBlocksNever) {
    LevelGrid grid = floorGrid();
    grid[1][1] = "H";
    grid[2][2] = "H";
    // Blocks 0 and 2 both stand on holes, and the later index is the one returned.
    EXPECT_EQ(fallingBlockIndex(grid, {{1, 1}, {0, 0}, {2, 2}, {5, 5}}), 2);
    EXPECT_EQ(fallingBlockIndex(grid, {{0, 0}}), -1);
    // Column -1, column 12 and row 40 lie off the board and never count as standing on a hole.
    EXPECT_EQ(fallingBlockIndex(grid, {{-1, 1}, {12, 2}, {1, 40}}), -1);
}

// Every floor starts as plain floor. at resolves the player at (4, 4) on a floor with a spike
// phase, and put writes a code under that cell. The 30 passed matches the floor count.
class FloorEventTest : public ::testing::Test {
  protected:
    FloorEvent at(int level, int spikePhase = 0) {
        return resolvePlayerCell(levels, level, {4, 4}, spikePhase, 30);
    }
    void put(int level, const char* code) { levels[level][4][4] = code; }
    std::vector<LevelGrid> levels = std::vector<LevelGrid>(30, floorGrid());
};

// A hole drops one floor with PLAYERFALL and raised spikes drop one floor with CHANGELEVEL. A
// ladder rises one floor and sets climbed, and plain floor names no action.
TEST_F(FloorEventTest, EachCellSendsThePlayerItsWay) {
    put(5, "H");
    EXPECT_EQ(at(5).level, 4);
    EXPECT_EQ(at(5).action, "PLAYERFALL");
    EXPECT_EQ(at(5).levelChange, -1);

    put(6, "S");
    EXPECT_EQ(at(6, 1).action, "") << "lowered spikes are safe";
    EXPECT_EQ(at(6, 2).action, "CHANGELEVEL");
    EXPECT_EQ(at(6, 2).level, 5);
    EXPECT_EQ(at(6, 2).levelChange, -1);

    put(3, "W");
    const FloorEvent climb = at(3);
    EXPECT_EQ(climb.level, 4);
    EXPECT_EQ(climb.levelChange, 1);
    EXPECT_TRUE(climb.climbed);

    EXPECT_EQ(at(7).action, "");
    EXPECT_FALSE(at(7).climbed);
}

// The ladder on the top floor, 29, leads to floor 30, one past the last grid, with levelChange 2
// instead of 1.
TEST_F(FloorEventTest, TheLastLadderLeadsIntoTheEnding) {
    put(29, "W");
    const FloorEvent top = at(29);
    EXPECT_EQ(top.level, 30);
    EXPECT_EQ(top.action, "CHANGELEVEL");
    EXPECT_EQ(top.levelChange, 2);
    EXPECT_TRUE(top.climbed);
}

// After a drop, the new floor's cell is checked too, and the last change sets the action. Here
// floor 8's hole drops to 7, whose raised spikes drop to 6 with CHANGELEVEL.
TEST_F(FloorEventTest, ChecksReadTheFloorThePreviousCheckLeft) {
    put(8, "H");
    put(7, "S");
    const FloorEvent twoDown = at(8, 2);
    EXPECT_EQ(twoDown.level, 6);
    EXPECT_EQ(twoDown.action, "CHANGELEVEL");

    put(12, "H");
    put(11, "W");
    // The hole on 12 leads to the ladder on 11, which climbs back to 12. The hole is not read
    // again, so resolution ends on 12.
    const FloorEvent loop = at(12);
    EXPECT_EQ(loop.level, 12) << "down the hole and straight back up";
    EXPECT_EQ(loop.levelChange, 1);
    EXPECT_TRUE(loop.climbed);
}

// Floor 0 has no floor below it, so its hole and its raised spikes name nothing and leave the
// player on 0.
TEST_F(FloorEventTest, TheGroundFloorHasNowhereToDropTo) {
    put(0, "H");
    EXPECT_EQ(at(0).action, "");
    EXPECT_EQ(at(0).level, 0);
    put(0, "S");
    EXPECT_EQ(at(0, 2).action, "");
    // A drop onto the ground floor's raised spikes stops there too.
    put(1, "H");
    // Floor 1's hole drops to 0, where the raised spikes keep PLAYERFALL instead of replacing it.
    EXPECT_EQ(at(1, 2).level, 0);
    EXPECT_EQ(at(1, 2).action, "PLAYERFALL");
}

TEST_F(FloorEventTest, AFloorOrCellThatDoesNotExistDoesNothing) {
    // Column 12 lies outside the grid, and an empty floor list has no floor 3, so both name no
    // action.
    EXPECT_EQ(resolvePlayerCell(levels, 3, {12, 4}, 2, 30).action, "");
    EXPECT_EQ(resolvePlayerCell({}, 3, {4, 4}, 2, 30).action, "");
}

} // namespace
