// climb_solver_test.cpp -- the solutions, played key by key through the
// climb's rules, finish the climb; and they are shortest.
#include "climb_solver.h"
#include "level_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int directionOf(char key) {
    return static_cast<int>(std::string("WASD").find(key));
}

/// Plays every floor's keys in turn from the start of a new game.
Landing playSolutions(const LevelSet& set, const std::vector<FloorSolution>& solutions) {
    Landing at = enterFloor(set, 0, gameStartCell, 0);
    for (const FloorSolution& solution : solutions)
        for (char key : solution.keys) {
            EXPECT_EQ(at.rest, Rest::OnFloor) << "floor " << solution.floor + 1;
            MoveResult move = applyMove(set, at.state, directionOf(key));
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
    for (const FloorSolution& solution : solutions)
        EXPECT_EQ(solution.keys.size(), 14u) << "floor " << solution.floor + 1;
    EXPECT_EQ(playSolutions(set, solutions).rest, Rest::Ending);
}

TEST(ClimbSolver, SolutionCountsTheDetourBelow) {
    LevelDirectory directory("solve-drop");
    // Floor 2's ladder stands in a strip of its own; its hole drops into a
    // shut pocket of floor 1 whose ladder arrives in that strip.
    std::vector<std::string> ground = openRoom(LevelDirectory::easyLadder(1));
    ground[3][6] = ground[3][7] = ground[3][8] = ground[1][5] = ground[2][5] = 'O';
    ground[1][8] = 'W';
    directory.write(1, levelText(ground));
    std::vector<std::string> second = openRoom(LevelDirectory::easyLadder(2));
    for (int row = 1; row <= 8; ++row)
        second[static_cast<std::size_t>(row)][7] = 'O';
    second[2][6] = 'H';
    directory.write(2, levelText(second));
    const LevelSet set = loadLevelSet(directory.path());
    const std::vector<FloorSolution> solutions = solveFloors(exploreClimb(set));
    ASSERT_GE(solutions.size(), 2u);
    EXPECT_TRUE(solutions[1].dropsBelow);
    EXPECT_FALSE(solutions[2].dropsBelow);
    EXPECT_EQ(playSolutions(set, solutions).rest, Rest::Ending);
}

TEST(ClimbSolver, ShippedClimbIsFinishedByItsSolutions) {
    const LevelSet set = loadLevelSet(VELMORA_SHIPPED_LEVELS);
    const std::vector<FloorSolution> solutions = solveFloors(exploreClimb(set));
    ASSERT_EQ(solutions.size(), static_cast<std::size_t>(floorCount));
    EXPECT_EQ(playSolutions(set, solutions).rest, Rest::Ending);
}

} // namespace
