// rules.cpp -- movement, spikes, falling blocks and floor changes as pure functions.
#include "gameplay/rules.h"

#include <algorithm>

const std::string* cellAt(const LevelGrid& grid, int row, int column) {
    if (grid.empty() || row < 0 || column < 0)
        return nullptr;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    // Columns are checked against row 0 and the row itself: with row 0 of length 5 and row 1 of
    // length 7, column 6 on row 1 gives nullptr.
    if (r >= grid.size() || c >= grid[0].size() || c >= grid[r].size())
        return nullptr;
    return &grid[r][c];
}

bool isWalkable(const LevelGrid& grid, int row, int column) {
    const std::string* code = cellAt(grid, row, column);
    return code &&
           std::find(walkableCodes.begin(), walkableCodes.end(), *code) != walkableCodes.end();
}

// A linear scan returning the first match, so duplicate cells resolve to the lower index.
int blockAt(const std::vector<CellPos>& blocks, CellPos cell) {
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i] == cell)
            return static_cast<int>(i);
    return -1;
}

namespace {

bool isCode(const LevelGrid& grid, int row, int column, std::string_view code) {
    const std::string* cell = cellAt(grid, row, column);
    return cell && *cell == code;
}

/// A block only slides onto floor or into a hole, and never onto another block.
bool canReceiveBlock(const LevelGrid& grid, const std::vector<CellPos>& blocks, CellPos cell) {
    return (isCode(grid, cell.row, cell.column, floorCode) ||
            isCode(grid, cell.row, cell.column, holeCode)) &&
           blockAt(blocks, cell) < 0;
}

} // namespace

MovePlan planMove(const LevelGrid& grid, const std::vector<CellPos>& blocks, CellPos player, int dx,
                  int dy) {
    MovePlan plan;
    // From a pad the player jumps over the next cell, whatever it holds, when
    // the landing cell is free; otherwise the move is an ordinary step.
    if (isCode(grid, player.row, player.column, teleportCode)) {
        // On a pad at (3, 4) moving right, landing is (5, 4); the cell (4, 4) between is never
        // read.
        CellPos landing{player.column + 2 * dx, player.row + 2 * dy};
        if (isWalkable(grid, landing.row, landing.column) && blockAt(blocks, landing) < 0) {
            // Doubling the step makes target the landing cell below, and any push would be checked
            // one doubled step further on.
            dx *= 2;
            dy *= 2;
            plan.teleporting = true;
        }
    }
    CellPos target{player.column + dx, player.row + dy};
    if (!isWalkable(grid, target.row, target.column)) {
        // A refused move carries no jump flag, whichever branch refused it.
        plan.teleporting = false;
        return plan;
    }
    int block = blockAt(blocks, target);
    if (block >= 0) {
        // Beyond is one more step in the same direction, which is two cells on when the step was
        // doubled.
        CellPos beyond{target.column + dx, target.row + dy};
        if (!canReceiveBlock(grid, blocks, beyond)) {
            plan.teleporting = false;
            return plan;
        }
        // The block's new cell is returned, not written; tryMove applies it.
        plan.pushedIndex = block;
        plan.pushedTo = beyond;
    }
    plan.moved = true;
    plan.player = target;
    return plan;
}

// Counts 0, 1, 2 and wraps to 0 only from spikesUpPhase; any other value is simply incremented.
int nextSpikePhase(int phase) {
    return phase == spikesUpPhase ? 0 : phase + 1;
}

int fallingBlockIndex(const LevelGrid& grid, const std::vector<CellPos>& blocks) {
    // The loop keeps overwriting, so when several blocks stand on holes the one with the highest
    // index falls first.
    int falling = -1;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (isCode(grid, blocks[i].row, blocks[i].column, holeCode))
            falling = static_cast<int>(i);
    return falling;
}

FloorEvent resolvePlayerCell(const std::vector<LevelGrid>& levels, int level, CellPos player,
                             int spikePhase, int levelCount) {
    FloorEvent event;
    event.level = level;
    auto codeHere = [&](std::string_view code) {
        return event.level >= 0 && static_cast<std::size_t>(event.level) < levels.size() &&
               isCode(levels[static_cast<std::size_t>(event.level)], player.row, player.column,
                      code);
    };
    // Each later check that fires overwrites action and levelChange, so the last matching check
    // decides the event.
    if (event.level > 0 && codeHere(holeCode)) {
        --event.level;
        event.action = "PLAYERFALL";
        event.levelChange = -1;
    }
    if (event.level > 0 && codeHere(spikeCode) && spikePhase == spikesUpPhase) {
        --event.level;
        event.action = "CHANGELEVEL";
        event.levelChange = -1;
    }
    // On floor 2 of 3 floors, a ladder makes level 3; that is not below levelCount, so the top
    // check below sets levelChange 2 instead of 1.
    if (codeHere(ladderCode)) {
        ++event.level;
        event.climbed = true;
        if (event.level < levelCount) {
            event.action = "CHANGELEVEL";
            event.levelChange = 1;
        }
    }
    if (event.level >= levelCount) {
        event.action = "CHANGELEVEL";
        event.levelChange = 2;
    }
    return event;
}
