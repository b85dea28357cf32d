// level_lint.cpp -- checks of the boards that need no search.
#include "level_lint.h"

#include "gameplay/rules.h"

#include <algorithm>

namespace {

// Every code outside this list is reported as unknown.
constexpr std::string_view knownCodes[] = {floorCode, wallCode,     ladderCode, holeCode,
                                           spikeCode, teleportCode, plainCode};

bool isKnownCode(const std::string& code) {
    return std::find(std::begin(knownCodes), std::end(knownCodes), code) != std::end(knownCodes);
}

bool isDropCode(const std::string& code) {
    return code == holeCode || code == spikeCode;
}

std::string cellName(int row, int column) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

int boardLineOf(int row) {
    return row + 2;
} // line 1 is the count line

void lintCell(const LevelSet& set, int floor, int row, int column,
              std::vector<FileProblem>& problems) {
    const std::string name = levelFileName(floor);
    // The pointer is dereferenced unchecked; lintLevelSet passes only rows and columns inside the
    // board.
    const std::string& code = *cellAt(set.grids[floor], row, column);
    if (!isKnownCode(code))
        problems.push_back({name, boardLineOf(row),
                            "cell \"" + code + "\" at " + cellName(row, column) +
                                " is no cell code; it acts as a wall"});
    // The three tests exclude one another, because unknown codes are never drop codes and the
    // floor is either 0 or above it, so each cell yields at most one problem.
    if (floor == 0 && isDropCode(code))
        problems.push_back({name, boardLineOf(row),
                            "\"" + code + "\" at " + cellName(row, column) +
                                " does nothing: the ground floor has no floor below"});
    if (floor > 0 && isDropCode(code)) {
        // cellAt can return null, which is checked before the cell below is compared.
        const std::string* below = cellAt(set.grids[floor - 1], row, column);
        // The loop is reported against the upper floor's file, where the drop is.
        if (below && *below == ladderCode)
            problems.push_back({name, boardLineOf(row),
                                "\"" + code + "\" at " + cellName(row, column) +
                                    " drops onto the ladder of " + levelFileName(floor - 1) +
                                    ", which climbs straight back: an endless loop"});
    }
}

} // namespace

// Problems come out floor by floor, then row by row, then column by column.
std::vector<FileProblem> lintLevelSet(const LevelSet& set) {
    std::vector<FileProblem> problems;
    for (int floor = 0; floor < static_cast<int>(set.grids.size()); ++floor)
        for (int row = 0; row < boardCells; ++row)
            for (int column = 0; column < boardCells; ++column)
                lintCell(set, floor, row, column, problems);
    return problems;
}
