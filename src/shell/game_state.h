// game_state.h -- the whole state of the game: every global, what it means,
// its unit or range, and who writes it.
//
// All of it is defined in game_state.cpp, in the order in which it must be
// constructed (the window first, so it opens before anything is loaded) and
// destroyed (in reverse). The cell codes the rules test are compile-time
// constants in levels/cell_codes.h, so tools can use them without a window.
#pragma once

#include "levels/cell_codes.h"

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

/// One pushable block. `allPushables` holds them as loaded; `levelPushables`
/// holds the working copies of the floor on the board.
struct Pushable {
    int level = 0;            // 0-based floor the block belongs to
    int column = 0;           // its column, 0 to 9 (a level file may put it off the board)
    int row = 0;              // its row, 0 to 9 (likewise)
    sf::RectangleShape shape; // its picture on the board
};

// ---- the window ------------------------------------------------------------
extern sf::RenderWindow window; // 400x400 at start, resizable, "Velmora (Version 2.0)"
extern sf::Event windowEvent;   // the record pollEvents drains events into

// ---- constants ---------------------------------------------------------------
extern int levelCount; // 30 floors, files level_1.csv to level_30.csv; never written

// ---- layout (written by applyLayout) ----------------------------------------
extern double tileSize;     // pixels per board cell, a whole number; 40 at 400x400
extern double boardOffsetX; // pixels from the window's left edge to the board (may end in .5)
extern double boardOffsetY; // pixels from the window's top edge to the board
extern int windowWidth;     // window size from the last resize event (pollEvents)
extern int windowHeight;
extern bool layoutPending; // set by a resize; applyLayout runs before the next frame
extern bool running;       // the main loop goes on while set; cleared by closing the window

// ---- the player and the floor ------------------------------------------------
extern int playerColumn; // the player's cell, 0 to 9; 8, 8 at start; kept across floors
extern int playerRow;
extern int currentLevel; // 0-based floor on the board (levelCount while the ending starts)
extern int gameScreen;   // 0 the menu is shown, 1 the board

// ---- actions (the animation clock) -------------------------------------------
extern bool actionRunning;        // an action is animating; no move or menu input meanwhile
extern int actionFrame;           // frames elapsed in the running action, 0 = not started
extern int levelChange;           // kind of level change: -1 down, 0 from menu, 1 up, 2 ending
extern int spikePhase;            // 0, 1, 2; the spikes are up at 2; carries across floors
extern bool spikeStepPending;     // a move succeeded; the animation advances spikePhase once
extern bool playerMoved;          // tryMove: the last attempt moved the player
extern bool pushingBlock;         // tryMove: the last move pushes a block
extern int pushedIndex;           // tryMove: index in levelPushables of the pushed block
extern bool teleporting;          // tryMove: the last move is a two-cell jump
extern int fallingPushable;       // checkTileEvents: index in levelPushables of the falling block
extern std::string currentAction; // "MOVEUP" .. "END", or " " before any action (see actions below)
extern std::string lastMove;      // currentAction as chooseMove last left it; drives alternation

// ---- settings (read at start, written at exit) ---------------------------------
extern int musicVolume;         // 0 to 100 (a hand-edited file may hold more until dragged)
extern int soundVolume;         // one volume for all five sound effects
extern int gameCompleted;       // 1 once the ending was reached; only 1 counts
extern bool settingsUnreadable; // the file is there but could not be read: never written over

// ---- menu interaction ------------------------------------------------------------
extern std::string menuPage;      // "main" or "options"
extern std::string draggedSlider; // "music" or "soundEffects"; counts only while sliderDragging
extern bool sliderDragging;       // a volume knob is held
extern bool mouseLeftWasHeld;     // mouseLeftHeld at the end of the previous menu frame

// ---- input flags (written by pollEvents only) -------------------------------------
extern bool keyUpHeld;     // W is down
extern bool keyLeftHeld;   // A is down
extern bool keyDownHeld;   // S is down
extern bool keyRightHeld;  // D is down
extern bool mouseLeftHeld; // the left mouse button is down

// ---- level data (filled once by loadLevels, then read-only) -------------------------
extern std::vector<LevelGrid> levels;        // levels[level][row][column], 30 grids of 10x10
extern LevelGrid emptyLevel;                 // always empty; copied when a level begins
extern LevelRow emptyRow;                    // always empty; copied when a row begins
extern std::vector<Pushable> allPushables;   // every block of every floor as loaded
extern std::vector<Pushable> levelPushables; // working copies for the floor on the board

// ---- animation overlays -------------------------------------------------------------
// Drawn over everything, in order. An overlay at x = endTextsMarkerX is not
// drawn: the ending texts are drawn in its place.
extern std::vector<sf::RectangleShape> transitionOverlays;
extern std::vector<sf::Text> endTexts;
constexpr float endTextsMarkerX = 8398.f;

// ---- shapes: menu, board, player ------------------------------------------------------
extern sf::RectangleShape titleShape, menuBackgroundShape, startButtonShape, optionsButtonShape,
    optionsPanelShape, backArrowShape, musicKnobShape, soundKnobShape, musicTrackShape,
    soundTrackShape;
extern std::vector<std::vector<sf::RectangleShape>> tileGrid; // [column][row], column first
extern sf::RectangleShape playerShape;

// ---- assets (loaded once by loadAssets) --------------------------------------------------
extern sf::Image iconImage; // empty when the icon file is missing: no icon is set then
extern sf::Font gameFont;
extern sf::Texture floorTexture, ladderTexture, wallTexture, holeTexture, spikeUpTexture,
    spikeDownTexture, teleportTexture, pushableTexture;
extern sf::Texture menuTitleTexture, menuBackgroundTexture, backArrowTexture;
extern sf::Texture playerUp0Texture, playerUp1Texture, playerUp2Texture, playerLeft0Texture,
    playerLeft1Texture, playerLeft2Texture, playerDown0Texture, playerDown1Texture,
    playerDown2Texture, playerRight0Texture, playerRight1Texture, playerRight2Texture;
extern sf::Texture teleport0Texture, teleport1Texture, pushableFall0Texture, pushableFall1Texture,
    playerFall0Texture, playerFall1Texture;
extern sf::SoundBuffer walkBuffer, fallBuffer, levelUpBuffer, teleportBuffer, clickBuffer;
extern sf::Sound walkSound, fallSound, levelUpSound, teleportSound, clickSound;
extern sf::Music gameMusic; // streamed, looping from setupMenu to exit

// ---- menu texts ----------------------------------------------------------------------------
extern sf::Text versionText, startText, optionsText, musicText, soundText;
