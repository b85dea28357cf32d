// layout.cpp -- cell size, letterbox offsets, and the placement of every element.
#include "shell/layout.h"

#include "shell/game_state.h"

double cellX(double cells) {
    return cells * tileSize + boardOffsetX;
}
double cellY(double cells) {
    return cells * tileSize + boardOffsetY;
}

double knobX(int volume) {
    return (static_cast<double>(volume) / 20.0) * tileSize - tileSize * 0.15 + tileSize * 2.5 +
           boardOffsetX;
}

namespace {

/// The cell is a whole number of pixels; the board is centred along the
/// longer side only. A square window keeps its remainder at right and bottom.
void computeCellSize() {
    const int w = windowWidth;
    const int h = windowHeight;
    if (h < w) {
        tileSize = static_cast<double>(h / 10);
        boardOffsetX = (w - tileSize * 10) * 0.5;
        boardOffsetY = 0.0;
    } else if (h > w) {
        tileSize = static_cast<double>(w / 10);
        boardOffsetX = 0.0;
        boardOffsetY = (h - tileSize * 10) * 0.5;
    } else {
        tileSize = static_cast<double>(h / 10);
        boardOffsetX = 0.0;
        boardOffsetY = 0.0;
    }
}

void placeBox(sf::RectangleShape& shape, double width, double height, double x, double y) {
    shape.setSize({static_cast<float>(width * tileSize), static_cast<float>(height * tileSize)});
    shape.setPosition(static_cast<float>(cellX(x)), static_cast<float>(cellY(y)));
}

void layoutBoard() {
    const auto side = static_cast<float>(tileSize);
    for (int c = 0; c < boardCells; ++c)
        for (int r = 0; r < boardCells; ++r) {
            sf::RectangleShape& tile = tileGrid[c][r];
            tile.setSize({side, side});
            tile.setPosition(static_cast<float>(cellX(c)), static_cast<float>(cellY(r)));
        }
    // The player and the blocks are placed from their cells every idle frame.
    playerShape.setSize({side, side});
    for (Pushable& block : levelPushables)
        block.shape.setSize({side, side});
}

void layoutMenuShapes() {
    placeBox(menuBackgroundShape, 10, 10, 0, 0);
    placeBox(titleShape, 10, 4, 0, 0);
    placeBox(startButtonShape, 5.8, 1.8, 2.1, 4.85);
    placeBox(optionsButtonShape, 5.8, 1.8, 2.1, 7.1);
    placeBox(optionsPanelShape, 7.8, 7.8, 1.1, 1.1);
    placeBox(backArrowShape, 1, 1, 0, 0);
    placeBox(musicTrackShape, 5, 0.2, 2.5, 2.4);
    placeBox(soundTrackShape, 5, 0.2, 2.5, 4.4);
    placeBox(musicKnobShape, 0.3, 1, 0, 2);
    placeBox(soundKnobShape, 0.3, 1, 0, 4);
    musicKnobShape.setPosition(static_cast<float>(knobX(musicVolume)),
                               static_cast<float>(cellY(2)));
    soundKnobShape.setPosition(static_cast<float>(knobX(soundVolume)),
                               static_cast<float>(cellY(4)));
    const auto outline = static_cast<float>(0.1 * tileSize);
    startButtonShape.setOutlineThickness(outline);
    optionsButtonShape.setOutlineThickness(outline);
    optionsPanelShape.setOutlineThickness(outline);
}

/// Sizes a text to `factor` cells and puts the point (originX, originY) of its
/// bounds, given as fractions of its width and height, at cell (x, y).
void placeText(sf::Text& text, double factor, double originX, double originY, double x, double y) {
    text.setCharacterSize(static_cast<unsigned>(tileSize * factor));
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(static_cast<float>(bounds.left + bounds.width * originX),
                   static_cast<float>(bounds.top + bounds.height * originY));
    text.setPosition(static_cast<float>(cellX(x)), static_cast<float>(cellY(y)));
}

void layoutMenuTexts() {
    placeText(versionText, 0.5, 1.0, 1.0, 9.9, 9.9);
    placeText(startText, 1.2, 0.5, 0.5, 5, 5.75);
    placeText(optionsText, 1.2, 0.5, 0.5, 5, 8);
    placeText(musicText, 0.5, 0.5, 0.5, 5, 1.75);
    placeText(soundText, 0.5, 0.5, 0.5, 5, 3.75);
}

} // namespace

void applyLayout() {
    window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(windowWidth),
                                          static_cast<float>(windowHeight))));
    computeCellSize();
    layoutBoard();
    layoutMenuShapes();
    layoutMenuTexts();
    layoutPending = false;
}
