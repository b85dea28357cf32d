// tile_events.cpp -- falling blocks and the player's floor changes, after every move.
#include "gameplay/tile_events.h"

#include "gameplay/rules.h"
#include "levels/board.h"
#include "shell/game_state.h"

namespace {

void startBlockFall() {
    const int falling = fallingBlockIndex(currentFloorGrid(), boardBlockCells());
    if (falling >= 0) {
        fallingPushable = falling;
        currentAction = "PUSHABLEFALL";
        actionRunning = true;
    }
}

void placeBlocksOnCells() {
    for (Pushable& block : levelPushables)
        block.shape.setPosition(static_cast<float>(block.column * tileSize + boardOffsetX),
                                static_cast<float>(block.row * tileSize + boardOffsetY));
}

/// An event found here replaces any move named in the same frame.
void followPlayerCell() {
    const FloorEvent event =
        resolvePlayerCell(levels, currentLevel, {playerColumn, playerRow}, spikePhase, levelCount);
    currentLevel = event.level;
    if (event.climbed)
        levelUpSound.play();
    if (!event.action.empty()) {
        currentAction = event.action;
        actionRunning = true;
        levelChange = event.levelChange;
    }
}

} // namespace

void checkTileEvents() {
    startBlockFall();
    updateSpikeTextures();
    placeBlocksOnCells();
    followPlayerCell();
}
