// main.cpp -- start-up, the frame loop and shut-down of Velmora.
#include "gameplay/animation.h"
#include "gameplay/move_selection.h"
#include "gameplay/tile_events.h"
#include "levels/board.h"
#include "levels/level_loading.h"
#include "menu/menu_setup.h"
#include "menu/menu_update.h"
#include "menu/settings.h"
#include "shell/assets.h"
#include "shell/events.h"
#include "shell/game_state.h"
#include "shell/layout.h"
#include "shell/render.h"

int main() {
    // The window is already open: it is built with the rest of the game state.
    loadLevels();
    loadSettings();
    loadAssets();
    setupMenu();
    buildBoard();

    while (running) {
        if (layoutPending)
            applyLayout();
        pollEvents();
        if (actionRunning) {
            animateAction();
        } else if (gameScreen == 0) {
            updateMenu();
        } else if (gameScreen == 1) {
            chooseMove();
            checkTileEvents();
        }
        renderFrame();
    }

    saveSettings();
    window.close();
    return 0;
}
