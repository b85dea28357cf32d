// rules.h -- the pure rules of play: what a move does, how the spikes turn,
// which block falls, and what the cell under the player does.
//
// Pure: plain data in, plain data out; no game state, no SFML. The game's
// tryMove and checkTileEvents apply these results to the game state, and the
// level tool searches floors with the very same functions.
#pragma once

#include "levels/cell_codes.h"

#include <string>
#include <vector>

/// The cell's code, or nullptr when (row, column) lies outside the grid.
/// Columns are limited by the length of row 0, as the movement rule says,
/// and by the row's own length so that a short row is never read past.
const std::string* cellAt(const LevelGrid& grid, int row, int column);

/// The player may stand on the cell: it is inside the grid and its code is walkable.
bool isWalkable(const LevelGrid& grid, int row, int column);

/// Index of the first block standing on the cell, or -1.
int blockAt(const std::vector<CellPos>& blocks, CellPos cell);

/// What one move attempt does.
struct MovePlan {
    bool moved = false;       // the move is carried out
    bool teleporting = false; // a two-cell jump from a teleport pad
    int pushedIndex = -1;     // index of the pushed block, -1 when none
    CellPos player;           // the player's cell after the move
    CellPos pushedTo;         // the pushed block's new cell (when pushedIndex >= 0)
};

/// The move of the player at `player` by (dx, dy), one of the four unit steps,
/// on `grid` with the blocks at `blocks`.
MovePlan planMove(const LevelGrid& grid, const std::vector<CellPos>& blocks, CellPos player, int dx,
                  int dy);

constexpr int spikesUpPhase = 2; // the spikes are raised while the phase is 2

/// The spike phase after one successful move: 0, 1, 2, 0, ...
int nextSpikePhase(int phase);

/// The block that falls now: the last one standing on a hole, or -1. A block
/// placed off the board stands on no cell, so it never falls.
int fallingBlockIndex(const LevelGrid& grid, const std::vector<CellPos>& blocks);

/// The outcome of the four checks on the player's cell after a move or a
/// level change.
struct FloorEvent {
    int level = 0;        // the floor the player ends up on (levelCount past the top)
    std::string action;   // "PLAYERFALL", "CHANGELEVEL" or "" for nothing
    int levelChange = 0;  // -1, 1 or 2 when an action is named
    bool climbed = false; // a ladder was taken: the level-up sound plays
};

/// Runs the hole, raised-spike, ladder and top checks in order on the player's
/// cell, each reading the floor as the previous check left it. The ground
/// floor has nowhere to drop to: a hole or raised spikes there do nothing.
FloorEvent resolvePlayerCell(const std::vector<LevelGrid>& levels, int level, CellPos player,
                             int spikePhase, int levelCount);
