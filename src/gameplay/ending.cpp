// ending.cpp -- the credits sequence: fades on fixed frames over a black board.
#include "gameplay/ending.h"

#include "shell/game_state.h"

namespace {

// The three black layers: a background, the marker where the texts are
// drawn, and the curtain in front of the texts that fades them.
constexpr std::size_t textMarker = 1, curtain = 2; // the background is layer 0

void setAlpha(std::size_t overlay, int alpha) {
    transitionOverlays[overlay].setFillColor(sf::Color(0, 0, 0, static_cast<sf::Uint8>(alpha)));
}

/// Sets a text's words and size and puts its centre at cell (x, y).
void centreText(sf::Text& text, const char* words, double cells, double x, double y) {
    text.setString(words);
    text.setCharacterSize(static_cast<unsigned>(cells * tileSize));
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(static_cast<float>(bounds.left + bounds.width * 0.5),
                   static_cast<float>(bounds.top + bounds.height * 0.5));
    text.setPosition(static_cast<float>(x * tileSize + boardOffsetX),
                     static_cast<float>(y * tileSize + boardOffsetY));
}

void showCredits() {
    if (endTexts.size() < 2)
        return;
    centreText(endTexts[0], "Created By", 1, 5, 4.25);
    centreText(endTexts[1], "Tolvaner", 1, 5, 5.75);
}

void backToMenu() {
    transitionOverlays.clear();
    currentLevel = 0;
    actionRunning = false;
    actionFrame = 0;
}

} // namespace

void startEnding() {
    const auto side = static_cast<float>(10 * tileSize);
    for (int i = 0; i < 3; ++i) {
        sf::RectangleShape layer({side, side});
        layer.setPosition(static_cast<float>(boardOffsetX), static_cast<float>(boardOffsetY));
        layer.setFillColor(sf::Color::Black);
        transitionOverlays.push_back(layer);
    }
    transitionOverlays[textMarker].setPosition(endTextsMarkerX, 0.f);
    endTexts.resize(endTexts.size() + 2);
    for (sf::Text& text : endTexts)
        text.setFont(gameFont);
    centreText(endTexts[0], "THE END", 2, 5, 5);
    actionFrame = 1;
}

void stepEnding() {
    const int g = ++actionFrame;
    if (transitionOverlays.size() < 3) {
        if (g >= 870) // the start step never ran: just give the menu back
            backToMenu();
        return;
    }
    if (g <= 49)
        setAlpha(curtain, 255 - 5 * g);
    if (g >= 360 && g <= 409)
        setAlpha(curtain, 5 * (g - 360));
    if (g == 410)
        showCredits();
    if (g >= 410 && g <= 459)
        setAlpha(curtain, 255 - 5 * (g - 410));
    if (g >= 770 && g <= 819)
        setAlpha(curtain, 2 + 5 * (g - 770));
    if (g == 820) {
        endTexts.clear();
        gameScreen = 0;
    }
    if (g >= 820 && g <= 869)
        for (std::size_t i = 0; i < transitionOverlays.size(); ++i)
            setAlpha(i, 255 - 5 * (g - 820));
    if (g >= 870)
        backToMenu();
}
