// board.cpp -- building the board for a floor and re-texturing its spikes.
#include "levels/board.h"

#include "gameplay/rules.h"
#include "shell/game_state.h"

namespace {

/// The picture of a cell code, or nullptr for codes that keep the tile's
/// previous picture ("P", an empty cell, anything unknown).
const sf::Texture* textureForCode(const std::string& code) {
    if (code == floorCode)
        return &floorTexture;
    if (code == wallCode)
        return &wallTexture;
    if (code == ladderCode)
        return &ladderTexture;
    if (code == holeCode)
        return &holeTexture;
    if (code == teleportCode)
        return &teleportTexture;
    if (code == spikeCode)
        return spikePhase == spikesUpPhase ? &spikeUpTexture : &spikeDownTexture;
    return nullptr;
}

void copyLevelBlocks() {
    levelPushables.clear();
    for (const Pushable& block : allPushables)
        if (block.level == currentLevel)
            levelPushables.push_back(block);
}

} // namespace

const LevelGrid& currentFloorGrid() {
    static const LevelGrid noFloor;
    if (currentLevel < 0 || currentLevel >= static_cast<int>(levels.size()))
        return noFloor;
    return levels[currentLevel];
}

void buildBoard() {
    copyLevelBlocks();
    // Past the top there is no floor to show (the ending covers the board):
    // the empty grid leaves every tile as it was.
    const LevelGrid& grid = currentFloorGrid();
    for (int r = 0; r < boardCells; ++r)
        for (int c = 0; c < boardCells; ++c)
            if (const std::string* code = cellAt(grid, r, c))
                if (const sf::Texture* texture = textureForCode(*code))
                    tileGrid[c][r].setTexture(texture, true);
    const auto side = static_cast<float>(tileSize);
    for (Pushable& block : levelPushables) {
        block.shape.setSize({side, side});
        block.shape.setTexture(&pushableTexture, false);
        block.shape.setPosition(static_cast<float>(block.column * tileSize + boardOffsetX),
                                static_cast<float>(block.row * tileSize + boardOffsetY));
    }
}

void updateSpikeTextures() {
    const LevelGrid& grid = currentFloorGrid();
    const sf::Texture* spikes = spikePhase == spikesUpPhase ? &spikeUpTexture : &spikeDownTexture;
    for (int r = 0; r < boardCells; ++r)
        for (int c = 0; c < boardCells; ++c)
            if (const std::string* code = cellAt(grid, r, c); code && *code == spikeCode)
                tileGrid[c][r].setTexture(spikes, false);
}

std::vector<CellPos> boardBlockCells() {
    std::vector<CellPos> cells;
    cells.reserve(levelPushables.size());
    for (const Pushable& block : levelPushables)
        cells.push_back({block.column, block.row});
    return cells;
}
