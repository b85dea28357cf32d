// animation.cpp -- dispatch of the actions, and the moves, jumps and falls.
#include "gameplay/animation.h"

#include "gameplay/ending.h"
#include "gameplay/level_change.h"
#include "gameplay/movement.h"
#include "gameplay/rules.h"
#include "levels/board.h"
#include "shell/game_state.h"

namespace {

/// One move direction with its three player pictures.
struct MoveKind {
    const char* action;
    int dx;
    int dy;
    const sf::Texture* standing;
    const sf::Texture* firstHalf;
    const sf::Texture* secondHalf;
};

const MoveKind moveKinds[] = {
    {"MOVEUP", 0, -1, &playerUp0Texture, &playerUp1Texture, &playerUp2Texture},
    {"MOVELEFT", -1, 0, &playerLeft0Texture, &playerLeft1Texture, &playerLeft2Texture},
    {"MOVEDOWN", 0, 1, &playerDown0Texture, &playerDown1Texture, &playerDown2Texture},
    {"MOVERIGHT", 1, 0, &playerRight0Texture, &playerRight1Texture, &playerRight2Texture},
};

void placeAt(sf::Transformable& shape, double x, double y) {
    shape.setPosition(static_cast<float>(x), static_cast<float>(y));
}

/// Places a shape `f` tenths of the way into its cell (column, row) from the
/// cell it came from, one step against the move.
void placeSliding(sf::Transformable& shape, const MoveKind& move, int column, int row, int f) {
    const double ts = tileSize;
    const double progress = f * (ts / 10);
    double x = column * ts + boardOffsetX;
    double y = row * ts + boardOffsetY;
    if (move.dx != 0)
        x = (column - move.dx) * ts + move.dx * progress + boardOffsetX;
    if (move.dy != 0)
        y = (row - move.dy) * ts + move.dy * progress + boardOffsetY;
    placeAt(shape, x, y);
}

void startMove(const MoveKind& move) {
    tryMove(move.dx, move.dy);
    playerShape.setTexture(move.standing, false);
    if (!playerMoved) {
        // A refused move only turns the player to face the direction.
        actionRunning = false;
        return;
    }
    actionFrame = 1;
    if (!teleporting) {
        playerShape.setTexture(move.firstHalf, false);
        walkSound.play();
        return;
    }
    // The flash stays on the cell the jump started from; the player waits there.
    sf::RectangleShape flash({static_cast<float>(tileSize), static_cast<float>(tileSize)});
    placeAt(flash, (playerColumn - 2 * move.dx) * tileSize + boardOffsetX,
            (playerRow - 2 * move.dy) * tileSize + boardOffsetY);
    flash.setTexture(&teleport0Texture, false);
    transitionOverlays.push_back(flash);
    teleportSound.play();
}

void finishMove(const MoveKind& move) {
    actionRunning = false;
    actionFrame = 0;
    playerShape.setTexture(move.standing, false);
    transitionOverlays.clear();
}

void stepWalk(const MoveKind& move) {
    const int f = actionFrame;
    placeSliding(playerShape, move, playerColumn, playerRow, f);
    if (pushingBlock && pushedIndex >= 0 && pushedIndex < static_cast<int>(levelPushables.size())) {
        Pushable& block = levelPushables[pushedIndex];
        placeSliding(block.shape, move, block.column, block.row, f);
    }
    if (f == 5)
        stepSpikes();
    if (f > 5)
        playerShape.setTexture(move.secondHalf, false);
    actionFrame = f + 1;
    if (actionFrame == 11)
        finishMove(move);
}

void stepJump(const MoveKind& move) {
    const int f = actionFrame;
    sf::RectangleShape* flash = transitionOverlays.empty() ? nullptr : &transitionOverlays[0];
    if (f >= 6 && f <= 10) {
        if (flash)
            flash->setTexture(&teleport1Texture, false);
        if (f == 10)
            stepSpikes();
    }
    if (f > 10) {
        const double x = playerColumn * tileSize + boardOffsetX;
        const double y = playerRow * tileSize + boardOffsetY;
        placeAt(playerShape, x, y);
        if (flash) {
            placeAt(*flash, x, y);
            if (f > 15)
                flash->setTexture(&teleport0Texture, false);
        }
    }
    actionFrame = f + 1;
    if (actionFrame == 21)
        finishMove(move);
}

void startFall() {
    actionFrame = 1;
}

void stepBlockFall() {
    const int f = actionFrame;
    const bool known =
        fallingPushable >= 0 && fallingPushable < static_cast<int>(levelPushables.size());
    if (known && f > 3)
        levelPushables[fallingPushable].shape.setTexture(
            f > 6 ? &pushableFall1Texture : &pushableFall0Texture, false);
    actionFrame = f + 1;
    if (actionFrame > 9) {
        // The hole swallows the block; the cell stays a hole.
        if (known)
            levelPushables.erase(levelPushables.begin() + fallingPushable);
        actionRunning = false;
        actionFrame = 0;
    }
}

void startPlayerFall() {
    actionFrame = 1;
    playerShape.setTexture(&playerDown0Texture, false);
}

void stepPlayerFall() {
    const int f = actionFrame;
    if (f > 3)
        playerShape.setTexture(f > 6 ? &playerFall1Texture : &playerFall0Texture, false);
    actionFrame = f + 1;
    if (actionFrame > 9) {
        // Invisible until the level change shows the new floor.
        playerShape.setFillColor(sf::Color(255, 255, 255, 0));
        actionFrame = 0;
        currentAction = "CHANGELEVEL";
    }
}

/// Runs the start step and then the frame step of one action, each only if
/// its guard holds at the moment it is reached.
template <typename Start, typename Step> void dispatch(const char* action, Start start, Step step) {
    if (actionFrame == 0 && currentAction == action)
        start();
    if (actionFrame > 0 && currentAction == action)
        step();
}

} // namespace

void stepSpikes() {
    if (spikeStepPending)
        spikePhase = nextSpikePhase(spikePhase);
    spikeStepPending = false;
    updateSpikeTextures();
}

void animateAction() {
    for (const MoveKind& move : moveKinds)
        dispatch(
            move.action, [&] { startMove(move); },
            [&] { teleporting ? stepJump(move) : stepWalk(move); });
    dispatch("CHANGELEVEL", startLevelChange, stepLevelChange);
    dispatch("END", startEnding, stepEnding);
    dispatch("PUSHABLEFALL", startFall, stepBlockFall);
    dispatch("PLAYERFALL", startPlayerFall, stepPlayerFall);
}
