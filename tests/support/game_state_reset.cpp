// game_state_reset.cpp -- the start values of the game state, for test isolation.
#include "support/game_state_reset.h"

namespace {

// Assigning a default shape drops texture, size, position and colour; a global shape would
// otherwise keep pointing at a texture destroyed with an earlier fixture.
void resetShape(sf::RectangleShape& shape) {
    shape = sf::RectangleShape();
}

} // namespace

LevelGrid floorGrid() {
    // boardCells rows of boardCells cells, each ".".
    return LevelGrid(boardCells, LevelRow(boardCells, "."));
}

Pushable& makeBlock(std::vector<Pushable>& blocks, int level, int column, int row) {
    Pushable block;
    block.level = level;
    block.column = column;
    block.row = row;
    blocks.push_back(block);
    // The reference points into `blocks` and is invalidated by the next push_back that
    // reallocates.
    return blocks.back();
}

void resetGameState() {
    // tileSize 40 in a 400 x 400 window gives the ten cells the render tests place shapes on.
    tileSize = 40.0;
    boardOffsetX = boardOffsetY = 0.0;
    windowWidth = windowHeight = 400;
    // Marked pending so the first frame lays out again for these values.
    layoutPending = true;
    running = true;
    playerColumn = playerRow = 8;
    currentLevel = 0;
    gameScreen = 0;
    actionRunning = false;
    actionFrame = 0;
    levelChange = 0;
    spikePhase = 0;
    spikeStepPending = playerMoved = pushingBlock = teleporting = false;
    pushedIndex = fallingPushable = 0;
    musicVolume = soundVolume = gameCompleted = 0;
    settingsUnreadable = false;
    sliderDragging = mouseLeftWasHeld = false;
    keyUpHeld = keyLeftHeld = keyDownHeld = keyRightHeld = mouseLeftHeld = false;
    // A single space, not an empty string.
    currentAction = " ";
    lastMove.clear();
    menuPage = "main";
    draggedSlider.clear();
    levels.clear();
    allPushables.clear();
    levelPushables.clear();
    transitionOverlays.clear();
    endTexts.clear();
    // Every global shape the menu and the player use; the tiles follow.
    for (sf::RectangleShape* shape :
         {&titleShape, &menuBackgroundShape, &startButtonShape, &optionsButtonShape,
          &optionsPanelShape, &backArrowShape, &musicKnobShape, &soundKnobShape, &musicTrackShape,
          &soundTrackShape, &playerShape})
        resetShape(*shape);
    for (auto& column : tileGrid)
        for (sf::RectangleShape& tile : column)
            resetShape(tile);
}

void bindSilentSounds() {
    // Built on the first call only, while its sample count is still 0: 22050 zero samples, mono,
    // at 22050 Hz, which is one second.
    static sf::SoundBuffer silence;
    if (silence.getSampleCount() == 0) {
        const std::vector<sf::Int16> samples(22050, 0);
        silence.loadFromSamples(samples.data(), samples.size(), 1, 22050);
    }
    for (sf::Sound* sound : {&walkSound, &fallSound, &levelUpSound, &teleportSound, &clickSound})
        sound->setBuffer(silence);
    // Stopped after binding, so a test sees Playing only for a sound the game itself started.
    stopSounds();
}

void stopSounds() {
    for (sf::Sound* sound : {&walkSound, &fallSound, &levelUpSound, &teleportSound, &clickSound})
        sound->stop();
}
