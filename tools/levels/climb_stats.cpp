// climb_stats.cpp -- per-floor figures for tuning the climb.
#include "climb_stats.h"

#include <algorithm>

namespace {

bool boardHas(const LevelGrid& grid, std::string_view code) {
    return std::any_of(grid.begin(), grid.end(), [&](const LevelRow& row) {
        return std::find(row.begin(), row.end(), code) != row.end();
    });
}

/// Walls inside the border: the outer ring is the frame of every floor.
bool hasInnerWalls(const LevelGrid& grid) {
    for (int row = 1; row + 1 < boardCells; ++row)
        for (int column = 1; column + 1 < boardCells; ++column)
            if (grid[row][column] == wallCode)
                return true;
    return false;
}

std::vector<std::size_t> reachableStatesPerFloor(const ClimbGraph& graph) {
    std::vector<std::size_t> counts(floorCount, 0);
    for (const ClimbNode& node : graph.nodes)
        if (node.rest == Rest::OnFloor)
            ++counts[node.floor];
    return counts;
}

} // namespace

std::string floorMechanics(const LevelSet& set, const FloorSolution& solution) {
    const LevelGrid& grid = set.grids[solution.floor];
    std::vector<std::string> used;
    if (hasInnerWalls(grid))
        used.push_back("walls");
    if (!set.blocks[solution.floor].empty())
        used.push_back("blocks");
    if (boardHas(grid, holeCode))
        used.push_back("holes");
    if (boardHas(grid, spikeCode))
        used.push_back("spikes");
    if (boardHas(grid, teleportCode))
        used.push_back("pads");
    if (solution.dropsBelow)
        used.push_back("drop");
    std::string text;
    for (const std::string& name : used)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "ladder only" : text;
}

void printStatsTable(std::ostream& out, const LevelSet& set, const ClimbGraph& graph,
                     const std::vector<FloorSolution>& solutions) {
    const std::vector<std::size_t> reachable = reachableStatesPerFloor(graph);
    out << "| Floor | Moves | Pushes | Jumps | Mechanics | States searched | States reachable |\n"
        << "|---:|---:|---:|---:|---|---:|---:|\n";
    for (const FloorSolution& solution : solutions) {
        out << "| " << solution.floor + 1 << " | ";
        if (solution.passedThrough)
            out << "passed through | | | ";
        else if (!solution.solved)
            out << "unsolved | | | ";
        else
            out << solution.keys.size() << " | " << solution.pushes << " | " << solution.jumps
                << " | ";
        out << floorMechanics(set, solution) << " | " << solution.statesSearched << " | "
            << reachable[solution.floor] << " |\n";
    }
}
