// climb_solver_test.cpp -- the solutions, played key by key through the
// climb's rules, finish the climb; and they are shortest.
#include "climb_solver.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Plays every floor's keys in turn from the start of a new game.
Landing playSolutions(const LevelSet& set, const std::vector<FloorSolution>& solutions) {
    // Starts as a new game does, on floor index 0 at gameStartCell with spike phase 0, so whatever
    // entering the first floor sets off happens before the first key.
    Landing at = enterFloor(set, 0, gameStartCell, 0);
    for (const FloorSolution& solution : solutions)
        for (char key : solution.keys) {
            // Checked before each key: once an earlier key has ended the climb or looped, later
            // keys would be played from a state that is no longer on a floor.
            EXPECT_EQ(at.rest, Rest::OnFloor) << "floor " << solution.floor + 1;
            MoveResult move = applyMove(set, at.state, directionOfKey(key));
            // A refused key leaves the state unchanged, so the play would drift out of step with
            // the solution; every key of a solution must move.
            EXPECT_TRUE(move.moved) << "floor " << solution.floor + 1 << " key " << key;
            at = move.landing;
        }
    return at;
}

TEST(ClimbSolver, EasyClimbSolutionsAreTheWalksBetweenCorners) {
    LevelDirectory directory("solve-easy");
    const LevelSet set = loadLevelSet(directory.path());
    const std::vector<FloorSolution> solutions = solveFloors(exploreClimb(set));
    ASSERT_EQ(solutions.size(), static_cast<std::size_t>(floorCount));
    // Every floor of the easy climb takes 14 keys, and the floors' keys played one after another
    // must end at the ending.
    for (const FloorSolution& solution : solutions)
        EXPECT_EQ(solution.keys.size(), 14u) << "floor " << solution.floor + 1;
    EXPECT_EQ(playSolutions(set, solutions).rest, Rest::Ending);
}

TEST(ClimbSolver, SolutionCountsTheDetourBelow) {
    LevelDirectory directory("solve-drop");
    directory.writeDetourBelow();
    const LevelSet set = loadLevelSet(directory.path());
    const std::vector<FloorSolution> solutions = solveFloors(exploreClimb(set));
    ASSERT_GE(solutions.size(), 2u);
    // In the detour climb only floor 2 (index 1) leaves by the floor below; floor 3 climbs without
    // dropping.
    EXPECT_TRUE(solutions[1].dropsBelow);
    EXPECT_FALSE(solutions[2].dropsBelow);
    EXPECT_EQ(playSolutions(set, solutions).rest, Rest::Ending);
}

TEST(ClimbSolver, ShippedClimbIsFinishedByItsSolutions) {
    // The same check on the directory VELMORA_SHIPPED_LEVELS names: one solution per floor, and
    // together they reach the ending.
    const LevelSet set = loadLevelSet(VELMORA_SHIPPED_LEVELS);
    const std::vector<FloorSolution> solutions = solveFloors(exploreClimb(set));
    ASSERT_EQ(solutions.size(), static_cast<std::size_t>(floorCount));
    EXPECT_EQ(playSolutions(set, solutions).rest, Rest::Ending);
}

} // namespace
