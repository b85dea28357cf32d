// shake.cpp -- the landing jolt: the board, blocks and player moved together.
#include "gameplay/shake.h"

#include "shell/game_state.h"

namespace {

void placeShifted(sf::Transformable& shape, int column, int row, double sx, double sy) {
    shape.setPosition(static_cast<float>(column * tileSize + sx + boardOffsetX),
                      static_cast<float>(row * tileSize + sy + boardOffsetY));
}

} // namespace

void shakeBoard(int dx, int dy) {
    // Truncation toward zero keeps the jolt symmetric: -11.4 pixels is -11.
    const double sx = static_cast<int>(dx * tileSize / 5);
    const double sy = static_cast<int>(dy * tileSize / 5);
    for (int i = 0; i < static_cast<int>(tileGrid.size()); ++i)
        for (int j = 0; j < static_cast<int>(tileGrid[i].size()); ++j)
            placeShifted(tileGrid[i][j], i, j, sx, sy);
    for (Pushable& block : levelPushables)
        placeShifted(block.shape, block.column, block.row, sx, sy);
    placeShifted(playerShape, playerColumn, playerRow, sx, sy);
}
