// move_selection.cpp -- from held keys to a move action, with staircase alternation.
#include "gameplay/move_selection.h"

#include "shell/game_state.h"

#include <vector>

namespace {

/// Names `action` when `held` is set and its opposite key is not.
void offerMove(bool held, bool oppositeHeld, const char* action,
               std::vector<std::string>& candidates) {
    if (held && !oppositeHeld) {
        currentAction = action;
        actionRunning = true;
        candidates.emplace_back(action);
    }
}

} // namespace

void chooseMove() {
    std::vector<std::string> candidates; // vertical first when there are two
    offerMove(keyUpHeld, keyDownHeld, "MOVEUP", candidates);
    offerMove(keyDownHeld, keyUpHeld, "MOVEDOWN", candidates);
    offerMove(keyLeftHeld, keyRightHeld, "MOVELEFT", candidates);
    offerMove(keyRightHeld, keyLeftHeld, "MOVERIGHT", candidates);
    // With a vertical and a horizontal key held, take the one not taken last.
    if (candidates.size() == 2) {
        if (candidates[0] == lastMove)
            currentAction = candidates[1];
        else if (candidates[1] == lastMove)
            currentAction = candidates[0];
    }
    lastMove = currentAction;
    playerShape.setPosition(static_cast<float>(playerColumn * tileSize + boardOffsetX),
                            static_cast<float>(playerRow * tileSize + boardOffsetY));
}
