// render_test.cpp -- the drawing order, checked on pixels read back from the real window.
#include "shell/render.h"

#include "shell/layout.h"
#include "support/game_state_reset.h"
#include "support/window_capture.h"

namespace {

// The five colours are distinct and every texture is solid, so a pixel read back names exactly
// which layer was drawn last at that spot.
const sf::Color floorColour(40, 80, 120), playerColour(250, 200, 0), blockColour(150, 75, 0),
    overlayColour(255, 0, 255), backgroundColour(20, 120, 20);

// Each test starts from the reset state with a 400 x 400 window and view: ten cells of 40, the
// board at offset 0, the menu page "main" and gameScreen 0.
class RenderTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        applyLayout();
        makeSolidTexture(floor, floorColour);
        makeSolidTexture(player, playerColour);
        makeSolidTexture(block, blockColour);
        // Every tile gets the floor texture, so any board pixel left uncovered reads as
        // floorColour.
        for (auto& column : tileGrid)
            for (sf::RectangleShape& tile : column)
                tile.setTexture(&floor, true);
        playerShape.setTexture(&player, true);
    }

    /// Puts the player, or a block, on the cell (column, row).
    static void placeOnCell(sf::RectangleShape& shape, int column, int row) {
        shape.setSize({40, 40});
        shape.setPosition(column * 40.f, row * 40.f);
    }

    void addBlock(int column, int row) {
        // The returned reference is used at once, before a later push_back into levelPushables can
        // move the element.
        Pushable& pushable = makeBlock(levelPushables, 0, column, row);
        pushable.shape.setTexture(&block, true);
        placeOnCell(pushable.shape, column, row);
    }

    static sf::RectangleShape overlay(sf::Color colour, float x, float y, float side) {
        sf::RectangleShape shape({side, side});
        shape.setPosition(x, y);
        shape.setFillColor(colour);
        return shape;
    }

    // The textures are fixture members, so they live as long as the test while the global shapes
    // point at them.
    sf::Texture floor, player, block;
};

TEST_F(RenderTest, BoardUnderPlayerUnderBlocksUnderOverlays) {
    // gameScreen 1 draws the board; the menu test below leaves it at the reset value 0 and gets
    // the menu.
    gameScreen = 1;
    placeOnCell(playerShape, 2, 2);
    addBlock(2, 2); // the same cell: the block covers the player
    addBlock(6, 6);
    transitionOverlays.push_back(overlay(overlayColour, 240, 240, 40)); // over the second block
    const sf::Image shot = renderAndCapture();
    // Pixel (100, 100) is the centre of cell (2, 2), where the player and the first block overlap.
    EXPECT_EQ(shot.getPixel(100, 100), blockColour);
    // Pixel (260, 260) lies in cell (6, 6), 240 to 280, where the overlay sits over the second
    // block.
    EXPECT_EQ(shot.getPixel(260, 260), overlayColour);
    // Cell (0, 0) holds nothing but floor.
    EXPECT_EQ(shot.getPixel(20, 20), floorColour);

    // With the blocks gone the same pixel shows the player, so it was the block that hid the
    // player.
    levelPushables.clear();
    EXPECT_EQ(renderAndCapture().getPixel(100, 100), playerColour);
}

TEST_F(RenderTest, MenuPagesDrawOnlyTheirOwnElements) {
    sf::Texture background;
    makeSolidTexture(background, backgroundColour);
    menuBackgroundShape.setTexture(&background, true);
    startButtonShape.setFillColor(sf::Color(195, 195, 195));
    optionsPanelShape.setFillColor(sf::Color(10, 10, 200));
    applyLayout();

    const sf::Image mainPage = renderAndCapture();
    // Pixel (200, 230) falls on START on the main page; on the options page the panel takes that
    // spot.
    EXPECT_EQ(mainPage.getPixel(200, 230), sf::Color(195, 195, 195)); // START
    // Pixel (20, 380) is covered by no menu element, only the background.
    EXPECT_EQ(mainPage.getPixel(20, 380), backgroundColour);

    menuPage = "options";
    const sf::Image options = renderAndCapture();
    EXPECT_EQ(options.getPixel(200, 230), sf::Color(10, 10, 200)); // the panel, no START
    EXPECT_EQ(options.getPixel(20, 380), backgroundColour);

    // Overlays cover the menu too, so a fade that starts in the menu hides it.
    transitionOverlays.push_back(overlay(overlayColour, 0, 0, 400));
    EXPECT_EQ(renderAndCapture().getPixel(200, 230), overlayColour);
}

TEST_F(RenderTest, StripsBesideTheBoardStayBlack) {
    // With 800 x 400 the view holds the 400-wide board centred, leaving 200-unit strips; the
    // 400-pixel window halves it, so pixel x maps to view x * 2.
    windowWidth = 800; // the view only: the real window stays 400 wide
    windowHeight = 400;
    gameScreen = 1;
    applyLayout(); // board from x = 200 to 600 in view units, half a window
    const sf::Image shot = renderAndCapture();
    // Pixel 50 is view 100, in the left strip, which nothing draws on.
    EXPECT_EQ(shot.getPixel(50, 200), sf::Color::Black);
    // Pixel 150 is view 300, inside the board.
    EXPECT_EQ(shot.getPixel(150, 200), floorColour);
}

// Adds one white "THE END" at y 150, size 80, so its pixels fall in the band that whitePixels
// counts.
class EndTextsTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(font.loadFromFile(VELMORA_FONT));
        sf::Text text("THE END", font, 80);
        text.setFillColor(sf::Color::White);
        text.setPosition(20, 150);
        endTexts.push_back(text);
        gameScreen = 1;
    }

    /// Counts the white pixels where the text would be drawn.
    int whitePixels() {
        const sf::Image shot = renderAndCapture();
        int white = 0;
        // The band is all 400 columns by rows 150 to 249.
        for (unsigned x = 0; x < 400; ++x)
            for (unsigned y = 150; y < 250; ++y)
                white += shot.getPixel(x, y) == sf::Color::White;
        return white;
    }

    sf::Font font;
};

TEST_F(EndTextsTest, TheMarkerDrawsTheTextsInItsPlaceInTheOrder) {
    const sf::Color blue(0, 0, 255);
    transitionOverlays.push_back(overlay(blue, 0, 0, 400));
    // A full blue overlay with no marker: no white pixel anywhere in the band.
    EXPECT_EQ(whitePixels(), 0) << "no marker: the ending texts are not drawn";

    // The marker is an overlay whose x is endTextsMarkerX; the texts are drawn where it stands in
    // the overlay list.
    sf::RectangleShape marker = overlay(sf::Color::Red, endTextsMarkerX, 0, 400);
    transitionOverlays.push_back(marker);
    EXPECT_GT(whitePixels(), 200) << "the texts are drawn over the overlay before the marker";

    // A blue overlay pushed after the marker is drawn after the texts, so zero white again.
    transitionOverlays.push_back(overlay(blue, 0, 0, 400));
    EXPECT_EQ(whitePixels(), 0) << "an overlay after the marker covers the texts";
}

} // namespace
