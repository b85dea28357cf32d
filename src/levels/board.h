// board.h -- the board of the floor being played: tile pictures and block copies.
#pragma once

#include "levels/cell_codes.h"

#include <vector>

/// Gives every tile the picture of its cell on currentLevel and copies that
/// floor's blocks afresh into levelPushables, sized and placed on the board.
void buildBoard();

/// Gives every spike tile the raised or lowered picture for spikePhase.
void updateSpikeTextures();

/// The grid of the floor on the board; an empty grid (where no cell is
/// anything) while currentLevel names no floor, as past the top.
const LevelGrid& currentFloorGrid();

/// The cells of the blocks on the board, in board order, for the pure rules.
std::vector<CellPos> boardBlockCells();
