// layout_test.cpp -- the cell size, the letterbox offsets and the menu placement per window size.
#include "shell/layout.h"

#include "support/game_state_reset.h"

namespace {

// Expected layout for one window size: cell size, the board offsets and the two text sizes.
struct LayoutCase {
    int width, height;
    double tile, offsetX, offsetY;
    unsigned smallText, bigText; // character sizes: 0.5 and 1.2 cells, truncated
};

class LayoutTest : public GameStateTest, public ::testing::WithParamInterface<LayoutCase> {};

// A cell is min(width, height) / 10 in whole pixels, and the board centres along the longer side
// only. For 800x600 the cell is 60 and offsetX = (800 - 600) / 2 = 100. For 399x1000 it is (1000 -
// 390) / 2 = 305. At 39 the texts are 19.5 → 19 and 46.8 → 46.
TEST_P(LayoutTest, FitsTheBoardAndSizesTheTexts) {
    const LayoutCase c = GetParam();
    windowWidth = c.width;
    windowHeight = c.height;
    // One pushable is added so that its shape's resize can be checked too.
    levelPushables.resize(1);
    applyLayout();
    EXPECT_EQ(tileSize, c.tile);
    EXPECT_EQ(boardOffsetX, c.offsetX);
    EXPECT_EQ(boardOffsetY, c.offsetY);
    EXPECT_FALSE(layoutPending);
    for (const sf::Text* text : {&versionText, &musicText, &soundText})
        EXPECT_EQ(text->getCharacterSize(), c.smallText);
    EXPECT_EQ(startText.getCharacterSize(), c.bigText);
    EXPECT_EQ(optionsText.getCharacterSize(), c.bigText);
    const auto side = static_cast<float>(c.tile);
    // The first grid index moves along x and the second along y, so [9][3] sits at (9*tile +
    // offsetX, 3*tile + offsetY).
    EXPECT_EQ(tileGrid[9][3].getSize(), sf::Vector2f(side, side));
    EXPECT_EQ(tileGrid[9][3].getPosition(),
              sf::Vector2f(static_cast<float>(9 * c.tile + c.offsetX),
                           static_cast<float>(3 * c.tile + c.offsetY)));
    EXPECT_EQ(playerShape.getSize(), sf::Vector2f(side, side));
    EXPECT_EQ(levelPushables[0].shape.getSize(), sf::Vector2f(side, side));
    // The view maps one unit to one window pixel over the whole window.
    EXPECT_EQ(window.getView().getSize(),
              sf::Vector2f(static_cast<float>(c.width), static_cast<float>(c.height)));
}

// Each case is named by its window size, for example 800x600.
INSTANTIATE_TEST_SUITE_P(WindowSizes, LayoutTest,
                         ::testing::Values(LayoutCase{400, 400, 40, 0, 0, 20, 48},
                                           LayoutCase{800, 600, 60, 100, 0, 30, 72},
                                           // an odd remainder is split into halves, not rounded
                                           LayoutCase{401, 400, 40, 0.5, 0, 20, 48},
                                           LayoutCase{399, 1000, 39, 0, 305, 19, 46},
                                           // a square window keeps its remainder right and bottom
                                           LayoutCase{405, 405, 40, 0, 0, 20, 48},
                                           // under 10 pixels a cell is 0 and everything vanishes
                                           LayoutCase{5, 300, 0, 0, 150, 0, 0},
                                           LayoutCase{300, 9, 0, 150, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(GameStateTest, MenuBoxesAndKnobsAt400x400) {
    musicVolume = 0;
    soundVolume = 100;
    applyLayout();
    // At 400x400 a cell is 40, and the knobs are 12 wide. At music 0 the knob's left edge is 100 -
    // 6 = 94, and at sound 100 it is 300 - 6 = 294.
    EXPECT_EQ(startButtonShape.getSize(), sf::Vector2f(232, 72));
    EXPECT_EQ(startButtonShape.getPosition(), sf::Vector2f(84, 194));
    EXPECT_EQ(startButtonShape.getOutlineThickness(), 4.f);
    EXPECT_EQ(optionsPanelShape.getPosition(), sf::Vector2f(44, 44));
    EXPECT_EQ(musicKnobShape.getPosition(), sf::Vector2f(94, 80));
    EXPECT_EQ(soundKnobShape.getPosition(), sf::Vector2f(294, 160));
    EXPECT_EQ(musicKnobShape.getSize(), sf::Vector2f(12, 40));
    EXPECT_EQ(soundTrackShape.getPosition(), sf::Vector2f(100, 176));
}

TEST_F(GameStateTest, TextOriginsPinTheirCorners) {
    sf::Font font;
    // A real font is needed because glyph bounds are empty without one.
    ASSERT_TRUE(font.loadFromFile(VELMORA_FONT));
    versionText.setFont(font);
    versionText.setString("Version 2.0");
    startText.setFont(font);
    startText.setString("START");
    windowWidth = 800;
    windowHeight = 600;
    applyLayout();
    // The version text's bottom-right corner sits at cell (9.9, 9.9).
    const sf::FloatRect version = versionText.getGlobalBounds();
    // With a 60-pixel cell and offsetX 100 the corner lands at x 694 and y 594.
    EXPECT_NEAR(version.left + version.width, 9.9 * 60 + 100, 0.01);
    EXPECT_NEAR(version.top + version.height, 9.9 * 60, 0.01);
    // START is centred on its button.
    const sf::FloatRect start = startText.getGlobalBounds();
    EXPECT_NEAR(start.left + start.width / 2, 5 * 60 + 100, 0.01);
    EXPECT_NEAR(start.top + start.height / 2, 5.75 * 60, 0.01);
    // The texts are reset because they point at the local font, which is destroyed when the test
    // returns.
    versionText = sf::Text();
    startText = sf::Text();
}

} // namespace
