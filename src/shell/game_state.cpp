// game_state.cpp -- defines every global of the game, in construction order.
//
// Globals of one translation unit are constructed top to bottom and destroyed
// bottom to top, so this file fixes both orders: the window opens first and
// closes last, each sound is destroyed before its buffer, the texts first.
#include "shell/game_state.h"

#include "shell/display_check.h"

// Scalars hold their initial values from the start; they need no construction step.
sf::Event windowEvent{};
int levelCount = 30;
double tileSize = 40.0;
double boardOffsetX = 0.0;
double boardOffsetY = 0.0;
int windowWidth = 400;
int windowHeight = 400;
bool layoutPending = true;
bool running = true;
int playerColumn = 8;
int playerRow = 8;
int currentLevel = 0;
int gameScreen = 0;
bool actionRunning = false;
int actionFrame = 0;
int levelChange = 0;
int spikePhase = 0;
bool spikeStepPending = false;
bool playerMoved = false;
bool pushingBlock = false;
int pushedIndex = 0;
bool teleporting = false;
int fallingPushable = 0;
int musicVolume = 0;
int soundVolume = 0;
int gameCompleted = 0;
bool settingsUnreadable = false;
bool sliderDragging = false;
bool mouseLeftWasHeld = false;
bool keyUpHeld = false;
bool keyLeftHeld = false;
bool keyDownHeld = false;
bool keyRightHeld = false;
bool mouseLeftHeld = false;

// 1. The window: it opens now, before main runs, once a display is known to
// be there (SFML would abort without one).
[[maybe_unused]] static const bool displayAvailable = requireDisplay();
sf::RenderWindow window(sf::VideoMode(400, 400, 32), "Velmora (Version 2.0)", sf::Style::Default,
                        sf::ContextSettings());

// 2. Containers.
std::vector<LevelGrid> levels;
LevelGrid emptyLevel;
LevelRow emptyRow;
std::vector<Pushable> allPushables;
std::vector<Pushable> levelPushables;
std::vector<sf::RectangleShape> transitionOverlays;
std::vector<sf::Text> endTexts;

// 3. Strings. The single space matches no action name.
std::string currentAction = " ";
std::string menuPage = "main";
std::string draggedSlider;
std::string lastMove;

// 4. Menu shapes.
sf::RectangleShape titleShape, menuBackgroundShape, startButtonShape, optionsButtonShape,
    optionsPanelShape, backArrowShape, musicKnobShape, soundKnobShape, musicTrackShape,
    soundTrackShape;

// 5. The board: ten copies of a row of ten empty shapes; then the player.
std::vector<std::vector<sf::RectangleShape>> tileGrid(boardCells,
                                                      std::vector<sf::RectangleShape>(boardCells));
sf::RectangleShape playerShape;

// 6. The cell codes are compile-time constants (levels/cell_codes.h).

// 7. Icon and font.
sf::Image iconImage;
sf::Font gameFont;

// 8. Textures: tiles, menu, player (up, left, down, right), animation.
sf::Texture floorTexture, ladderTexture, wallTexture, holeTexture, spikeUpTexture, spikeDownTexture,
    teleportTexture, pushableTexture;
sf::Texture menuTitleTexture, menuBackgroundTexture, backArrowTexture;
sf::Texture playerUp0Texture, playerUp1Texture, playerUp2Texture, playerLeft0Texture,
    playerLeft1Texture, playerLeft2Texture, playerDown0Texture, playerDown1Texture,
    playerDown2Texture, playerRight0Texture, playerRight1Texture, playerRight2Texture;
sf::Texture teleport0Texture, teleport1Texture, pushableFall0Texture, pushableFall1Texture,
    playerFall0Texture, playerFall1Texture;

// 9. Sound buffers, then the sounds bound to them, then the music.
sf::SoundBuffer walkBuffer, fallBuffer, levelUpBuffer, teleportBuffer, clickBuffer;
sf::Sound walkSound, fallSound, levelUpSound, teleportSound, clickSound;
sf::Music gameMusic;

// 10. Menu texts.
sf::Text versionText, startText, optionsText, musicText, soundText;
