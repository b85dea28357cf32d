// movement.cpp -- applies the pure move rule to the game state.
#include "gameplay/movement.h"

#include "gameplay/rules.h"
#include "levels/board.h"
#include "shell/game_state.h"

// Every flag is cleared first, so a refused move leaves playerMoved false and startMove only turns
// the player to face the direction.
void tryMove(int dx, int dy) {
    playerMoved = false;
    pushingBlock = false;
    teleporting = false;
    const MovePlan plan =
        planMove(currentFloorGrid(), boardBlockCells(), {playerColumn, playerRow}, dx, dy);
    if (!plan.moved)
        return;
    teleporting = plan.teleporting;
    // Without a push, pushedIndex keeps its old value; only pushingBlock tells the animation
    // whether to slide a block.
    if (plan.pushedIndex >= 0) {
        pushingBlock = true;
        pushedIndex = plan.pushedIndex;
        levelPushables[pushedIndex].column = plan.pushedTo.column;
        levelPushables[pushedIndex].row = plan.pushedTo.row;
    }
    playerColumn = plan.player.column;
    playerRow = plan.player.row;
    // Set only for a move that happens, so stepSpikes advances the spike phase once per move.
    spikeStepPending = true;
    playerMoved = true;
}
