// climb_stats.cpp -- the stats table and the climb's summary lines.
#include "climb_stats.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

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

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

std::string mistakeCell(const FloorMeasures& floor) {
    if (floor.states == 0)
        return "0";
    const double share =
        100.0 * static_cast<double>(floor.mistakeStates) / static_cast<double>(floor.states);
    std::ostringstream text;
    text << floor.mistakeStates << " (" << std::fixed << std::setprecision(1) << share << "%)";
    return text.str();
}

std::string towerCell(const FloorMeasures& floor) {
    if (!floor.isTowerRoute())
        return "";
    std::vector<std::string> floors;
    for (int visited : floor.floorsVisited)
        floors.push_back(std::to_string(visited + 1));
    return "via " + joined(floors, ", ");
}

std::string decorationCell(const FloorMeasures& floor) {
    std::vector<std::string> names;
    for (const FloorPiece& piece : floor.decorations)
        names.push_back(pieceName(piece));
    return joined(names, "; ");
}

void printFloorRow(std::ostream& out, const LevelSet& set, const FloorMeasures& floor) {
    const FloorSolution& solution = floor.solution;
    out << "| " << solution.floor + 1 << " | ";
    if (solution.passedThrough)
        out << "passed through | | | | ";
    else if (!solution.solved)
        out << "unsolved | | | | ";
    else
        out << floor.moves() << " | " << solution.pushes << " | " << floor.boxChanges << " | "
            << solution.jumps << " | ";
    out << floorMechanics(set, floor) << " | " << mistakeCell(floor) << " | " << towerCell(floor)
        << " | " << decorationCell(floor) << " | " << floor.states << " |\n";
}

void printSummary(std::ostream& out, const ClimbMeasures& climb) {
    const int count = static_cast<int>(climb.floors.size());
    std::vector<std::string> towers, calm, walks;
    std::size_t decorations = 0;
    const FloorMeasures* hardest = nullptr;
    for (const FloorMeasures& floor : climb.floors) {
        const std::string number = std::to_string(floor.solution.floor + 1);
        if (floor.isTowerRoute())
            towers.push_back(number);
        if (floor.solution.floor + 1 >= firstCombinedFloor) {
            decorations += floor.decorations.size();
            if (floor.mistakeStates == 0)
                calm.push_back(number);
        }
        if (floor.moves() > 20 && !floor.asksSomething())
            walks.push_back(number);
        if (floor.solution.floor + 10 >= count && (!hardest || floor.moves() > hardest->moves()))
            hardest = &floor;
    }
    out << "\nWhole climb: " << climb.wholeClimbMoves
        << " moves from a new game to the ending (the floors' solutions add up to "
        << climb.solutionMoves << ").\n";
    if (hardest)
        out << "Last ten floors: median " << medianMoves(climb, count - 9, count)
            << " moves, hardest " << hardest->moves() << " (floor " << hardest->solution.floor + 1
            << ").\n";
    out << "Rank correlation of floor and moves: " << std::fixed << std::setprecision(2)
        << rankCorrelation(climb) << ".\n"
        << "Tower routes: " << towers.size() << " (floors " << joined(towers, ", ") << ").\n"
        << "Floors " << firstCombinedFloor
        << " on without mistake states: " << (calm.empty() ? "none" : joined(calm, ", ")) << ".\n"
        << "Decorations on floors " << firstCombinedFloor << " on: " << decorations << ".\n"
        << "Walks of more than 20 moves: " << (walks.empty() ? "none" : joined(walks, ", "))
        << ".\n";
}

} // namespace

std::string floorMechanics(const LevelSet& set, const FloorMeasures& floor) {
    const LevelGrid& grid = set.grids[floor.solution.floor];
    std::vector<std::string> used;
    if (hasInnerWalls(grid))
        used.push_back("walls");
    if (!set.blocks[floor.solution.floor].empty())
        used.push_back("blocks");
    if (boardHas(grid, holeCode))
        used.push_back("holes");
    if (boardHas(grid, spikeCode))
        used.push_back("spikes");
    if (boardHas(grid, teleportCode))
        used.push_back("pads");
    if (floor.isTowerRoute())
        used.push_back("drop");
    if (floor.spikeTiming)
        used.push_back("spike timing");
    return used.empty() ? "ladder only" : joined(used, ", ");
}

void printStatsTable(std::ostream& out, const LevelSet& set, const ClimbMeasures& climb) {
    out << "| Floor | Moves | Pushes | Box changes | Jumps | Mechanics | Mistake states | "
           "Tower route | Decorations | States |\n"
        << "|---:|---:|---:|---:|---:|---|---:|---|---|---:|\n";
    for (const FloorMeasures& floor : climb.floors)
        printFloorRow(out, set, floor);
    printSummary(out, climb);
}
