// climb_stats.cpp -- the stats table and the climb's summary lines.
#include "climb_stats.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace {

// True when any cell of the board holds `code`.
bool boardHas(const LevelGrid& grid, std::string_view code) {
    return std::any_of(grid.begin(), grid.end(), [&](const LevelRow& row) {
        return std::find(row.begin(), row.end(), code) != row.end();
    });
}

/// Walls inside the border: the outer ring is the frame of every floor.
bool hasInnerWalls(const LevelGrid& grid) {
    // Stops one short of each edge in both directions, so the border ring is never read.
    for (int row = 1; row + 1 < boardCells; ++row)
        for (int column = 1; column + 1 < boardCells; ++column)
            if (grid[row][column] == wallCode)
                return true;
    return false;
}

// The separator goes between parts only; no parts give an empty string.
std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

// A floor with no states prints "0" instead of dividing by zero; otherwise, for example, 3 of 40
// states prints "3 (7.5%)".
std::string mistakeCell(const FloorMeasures& floor) {
    if (floor.states == 0)
        return "0";
    const double share =
        100.0 * static_cast<double>(floor.mistakeStates) / static_cast<double>(floor.states);
    std::ostringstream text;
    text << floor.mistakeStates << " (" << std::fixed << std::setprecision(1) << share << "%)";
    return text.str();
}

std::string percent(double share, int precision) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(precision) << 100.0 * share << "%";
    return text.str();
}

// A negative `likest` means no other floor was compared; the floor is shown 1-based, with the
// share of inner cells alike rounded to whole percent.
std::string likestCell(const FloorMeasures& floor) {
    if (floor.likest < 0)
        return "";
    return std::to_string(floor.likest + 1) + " (" +
           percent(static_cast<double>(floor.alikeCells) / innerCells, 0) + ")";
}

// Uses the stream's default formatting, so a median of 12 prints "12" and 12.5 prints "12.5".
std::string movesText(double moves) {
    std::ostringstream text;
    text << moves;
    return text.str();
}

// A negative `worst` means no way back was measured and that part is left out; when neither part
// applies, the cell is empty.
std::string mistakeCostCell(const MistakeCost& cost) {
    std::vector<std::string> parts;
    if (cost.worst >= 0)
        parts.push_back("worst " + std::to_string(cost.worst) + " (down " +
                        std::to_string(cost.deepestDown) + "), median " + movesText(cost.median));
    if (cost.stranded > 0)
        parts.push_back(std::to_string(cost.stranded) + " without a way back");
    return joined(parts, ", ");
}

/// The floor's worst way back is longer than its way up, or goes down more
/// than one floor: "23 (worst 57, way up 40)", "27 (down 2)".
std::string costlyMistake(const FloorMeasures& floor) {
    const MistakeCost& cost = floor.mistakeCost;
    std::vector<std::string> reasons;
    // The way-up comparison applies only to floors solved on their own, since a passed-through
    // floor has no keys of its own to compare against.
    if (cost.worst > floor.moves() && floor.solution.solved && !floor.solution.passedThrough)
        reasons.push_back("worst " + std::to_string(cost.worst) + ", way up " +
                          std::to_string(floor.moves()));
    if (cost.deepestDown > 1)
        reasons.push_back("down " + std::to_string(cost.deepestDown));
    if (reasons.empty())
        return "";
    return std::to_string(floor.solution.floor + 1) + " (" + joined(reasons, ", ") + ")";
}

// Lists the visited floors 1-based, for example "via 7, 6, 7".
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

// Each row must keep thirteen cells: passed-through and unsolved floors fill the five number
// columns with empty cells.
void printFloorRow(std::ostream& out, const LevelSet& set, const FloorMeasures& floor) {
    const FloorSolution& solution = floor.solution;
    out << "| " << solution.floor + 1 << " | ";
    // Checked before `solved`, because a passed-through floor is also marked solved.
    if (solution.passedThrough)
        out << "passed through | | | | | ";
    else if (!solution.solved)
        out << "unsolved | | | | | ";
    else
        out << floor.moves() << " | " << solution.pushes << " | " << floor.boxChanges << " | "
            << solution.jumps << " | " << floor.waits << " | ";
    out << floorMechanics(set, floor) << " | " << mistakeCell(floor) << " | "
        << mistakeCostCell(floor.mistakeCost) << " | " << towerCell(floor) << " | "
        << likestCell(floor) << " | " << decorationCell(floor) << " | " << floor.states << " |\n";
}

void printWaits(std::ostream& out, const ClimbMeasures& climb) {
    const FloorMeasures* most = nullptr;
    for (const FloorMeasures& floor : climb.floors)
        if (floor.solution.floor + 1 >= firstCombinedFloor && (!most || floor.waits > most->waits))
            most = &floor;
    // With no solution moves, the share is printed as 0.0% instead of dividing by zero.
    out << "Waits: " << climb.solutionWaits << " of " << climb.solutionMoves << " moves ("
        << percent(climb.solutionMoves > 0
                       ? static_cast<double>(climb.solutionWaits) / climb.solutionMoves
                       : 0.0,
                   1)
        << ")";
    if (most)
        out << "; most on one floor from " << firstCombinedFloor << " on: " << most->waits
            << " (floor " << most->solution.floor + 1 << ")";
    out << ".\n";
}

void printLikestPair(std::ostream& out, const ClimbMeasures& climb) {
    const FloorMeasures* likest = nullptr;
    for (const FloorMeasures& floor : climb.floors)
        if (floor.likest >= 0 && (!likest || floor.alikeCells > likest->alikeCells))
            likest = &floor;
    out << "Most alike floors from " << firstCombinedFloor << " on: ";
    if (!likest) {
        out << "none.\n";
        return;
    }
    out << likest->solution.floor + 1 << " and " << likest->likest + 1 << ", "
        << percent(static_cast<double>(likest->alikeCells) / innerCells, 0)
        << " of the inner cells alike.\n";
}

void printCostlyMistakes(std::ostream& out, const ClimbMeasures& climb) {
    std::vector<std::string> costly;
    for (const FloorMeasures& floor : climb.floors) {
        std::string entry = costlyMistake(floor);
        if (!entry.empty())
            costly.push_back(std::move(entry));
    }
    // Entries are joined with "; " because each one can contain commas of its own.
    out << "Mistakes whose way back is longer than the way up or goes down more than one floor: "
        << (costly.empty() ? "none" : joined(costly, "; ")) << ".\n";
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
        // A floor of more than 20 moves that asks nothing of the player is listed as a walk.
        if (floor.moves() > 20 && !floor.asksSomething())
            walks.push_back(number);
        // Only the last ten floors are considered: with 30 floors, the 0-based floors 20 to 29
        // qualify.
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
    // `std::fixed` with two decimals stays set on `out` for everything printed after it.
    out << "Rank correlation of floor and moves: " << std::fixed << std::setprecision(2)
        << rankCorrelation(climb) << ".\n"
        << "Tower routes: " << towers.size() << " (floors " << joined(towers, ", ") << ").\n"
        << "Floors " << firstCombinedFloor
        << " on without mistake states: " << (calm.empty() ? "none" : joined(calm, ", ")) << ".\n"
        << "Decorations on floors " << firstCombinedFloor << " on: " << decorations << ".\n"
        << "Walks of more than 20 moves: " << (walks.empty() ? "none" : joined(walks, ", "))
        << ".\n";
    printWaits(out, climb);
    printLikestPair(out, climb);
    printCostlyMistakes(out, climb);
}

} // namespace

// The checks run in a fixed order, and that order is the order of the words in the cell.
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
    // A floor that uses none of these is reported as "ladder only".
    return used.empty() ? "ladder only" : joined(used, ", ");
}

// In the separator row, "---:" right-aligns the number columns and "---" leaves the text columns
// as they are.
void printStatsTable(std::ostream& out, const LevelSet& set, const ClimbMeasures& climb) {
    out << "| Floor | Moves | Pushes | Box changes | Jumps | Waits | Mechanics | Mistake states | "
           "Mistake cost | Tower route | Likest | Decorations | States |\n"
        << "|---:|---:|---:|---:|---:|---:|---|---:|---|---|---|---|---:|\n";
    for (const FloorMeasures& floor : climb.floors)
        printFloorRow(out, set, floor);
    printSummary(out, climb);
}
