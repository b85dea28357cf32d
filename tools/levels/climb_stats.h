// climb_stats.h -- the table that shows how hard each floor is.
#pragma once

#include "climb_solver.h"

#include <ostream>
#include <string>
#include <vector>

/// The mechanics a floor's board uses, and "drop" when its way up goes
/// through the floor below: "walls, blocks, holes".
std::string floorMechanics(const LevelSet& set, const FloorSolution& solution);

/// A Markdown table: floor, moves, pushes, jumps, mechanics, states searched
/// by the floor's solution and states of the floor reachable in the climb.
void printStatsTable(std::ostream& out, const LevelSet& set, const ClimbGraph& graph,
                     const std::vector<FloorSolution>& solutions);
