// climb_solver.h -- a shortest way up each floor, played one after another
// from the start of a new game, so the solutions together finish the climb.
#pragma once

#include "climb_graph.h"

#include <string>
#include <vector>

struct FloorSolution {
    int floor = 0;
    bool solved = false;        // a way up was found
    bool passedThrough = false; // the floor was left at once on arrival (a chain)
    std::string keys;           // W/A/S/D, from where the floor was entered
    int pushes = 0;
    int jumps = 0;           // teleport jumps
    bool dropsBelow = false; // the way up leaves by a lower floor
    std::size_t statesSearched = 0;
    std::uint32_t start = 0; // the climb's node the solution starts from
};

/// For each floor in turn: the fewest keys from where the previous solution
/// left the player to any floor above (or the ending).
std::vector<FloorSolution> solveFloors(const ClimbGraph& graph);
