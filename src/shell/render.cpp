// render.cpp -- the drawing order of a frame; reads the game state, never writes it.
#include "shell/render.h"

#include "shell/game_state.h"

#include <initializer_list>

namespace {

using DrawList = std::initializer_list<const sf::Drawable*>;

void drawMenu() {
    window.draw(menuBackgroundShape);
    if (menuPage == "main") {
        for (const sf::Drawable* item :
             DrawList{&titleShape, &startButtonShape, &optionsButtonShape, &startText, &optionsText,
                      &versionText})
            window.draw(*item);
    }
    if (menuPage == "options") {
        for (const sf::Drawable* item :
             DrawList{&optionsPanelShape, &backArrowShape, &musicTrackShape, &musicText,
                      &musicKnobShape, &soundTrackShape, &soundText, &soundKnobShape})
            window.draw(*item);
    }
}

/// Tiles column by column, then the player, then the blocks over the player.
void drawBoard() {
    for (const auto& column : tileGrid)
        for (const sf::RectangleShape& tile : column)
            window.draw(tile);
    window.draw(playerShape);
    for (const Pushable& block : levelPushables)
        window.draw(block.shape);
}

/// Overlays in order; the marker overlay stands for the ending texts, so the
/// overlays before it lie under the texts and those after it over them.
void drawOverlays() {
    for (const sf::RectangleShape& overlay : transitionOverlays) {
        if (overlay.getPosition().x == endTextsMarkerX) {
            for (const sf::Text& text : endTexts)
                window.draw(text);
        } else {
            window.draw(overlay);
        }
    }
}

} // namespace

void renderFrame() {
    window.clear(sf::Color(0, 0, 0, 255));
    if (gameScreen == 0)
        drawMenu();
    else if (gameScreen == 1)
        drawBoard();
    drawOverlays();
    window.display();
}
