// level_change.cpp -- fades, the rebuild at frame 50, the rise, the drop-in and the landing shake.
#include "gameplay/level_change.h"

#include "gameplay/shake.h"
#include "levels/board.h"
#include "shell/game_state.h"

namespace {

constexpr int darkFrame = 50;      // the screen is black: the new floor is built
constexpr int endingHandover = 49; // a change past the top ends here and the ending begins
constexpr int climbEnd = 100;      // entering from the menu or climbing ends here
constexpr int dropEnd = 120;       // a drop ends here, after the landing shake

void setOverlayAlpha(int alpha) {
    transitionOverlays[0].setFillColor(sf::Color(0, 0, 0, static_cast<sf::Uint8>(alpha)));
}

void placePlayer(double x, double y) {
    playerShape.setPosition(static_cast<float>(x), static_cast<float>(y));
}

void fade(int g) {
    const double ts = tileSize;
    const double x = playerColumn * ts + boardOffsetX;
    if (g <= 49) {
        setOverlayAlpha(5 * g);
        if (levelChange > 0) // climbing: the player rises half a cell a frame
            placePlayer(x, playerRow * ts - g * (ts * 0.5) + boardOffsetY);
    } else if (g <= 99) {
        setOverlayAlpha(255 - 5 * (g - darkFrame));
        if (levelChange == -1) // dropping: the player falls in from above
            placePlayer(x, (playerRow - 25) * ts + (g - darkFrame) * (ts * 0.5) + boardOffsetY);
    }
}

void showNewFloor() {
    playerShape.setFillColor(sf::Color(255, 255, 255, 255));
    playerShape.setTexture(&playerDown0Texture, false);
    placePlayer(playerColumn * tileSize + boardOffsetX, playerRow * tileSize + boardOffsetY);
    gameScreen = 1;
    buildBoard();
}

/// The landing jolt after a drop: five offsets of four frames each.
void landingShake(int g) {
    struct Jolt {
        int frame, dx, dy;
    };
    static const Jolt jolts[] = {
        {100, 1, 1}, {104, -1, 0}, {108, 1, -1}, {112, 0, 1}, {116, -1, -1}};
    for (const Jolt& jolt : jolts)
        if (g == jolt.frame)
            shakeBoard(jolt.dx, jolt.dy);
}

int lastFrame() {
    if (levelChange == 2)
        return endingHandover;
    return levelChange == -1 ? dropEnd : climbEnd;
}

void finishLevelChange() {
    shakeBoard(0, 0);
    transitionOverlays.clear();
    actionRunning = false;
    actionFrame = 0;
    if (levelChange == 2) {
        currentAction = "END";
        actionRunning = true;
        gameCompleted = 1;
        titleShape.setFillColor(sf::Color(255, 255, 0, 255));
    }
}

} // namespace

void startLevelChange() {
    sf::RectangleShape curtain(
        {static_cast<float>(10 * tileSize), static_cast<float>(10 * tileSize)});
    curtain.setPosition(static_cast<float>(boardOffsetX), static_cast<float>(boardOffsetY));
    curtain.setFillColor(sf::Color::Black);
    transitionOverlays.push_back(curtain);
    actionFrame = 1;
}

void stepLevelChange() {
    const int g = ++actionFrame;
    if (transitionOverlays.empty()) // only the start step makes the curtain
        return;
    fade(g);
    if (g == darkFrame)
        showNewFloor();
    if (levelChange == -1) {
        if (g == 100)
            fallSound.play();
        landingShake(g);
    }
    if (g == lastFrame())
        finishLevelChange();
}
