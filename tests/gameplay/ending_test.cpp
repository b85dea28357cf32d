// ending_test.cpp -- "THE END", the credits and the fade back into the menu, frame by frame.
#include "gameplay/animation.h"

#include "support/game_state_reset.h"

namespace {

// The font is loaded because the ending builds its texts with gameFont; because of the first call
// in SetUp, every test begins at actionFrame 2.
class EndingTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        ASSERT_TRUE(gameFont.loadFromFile(VELMORA_FONT));
        currentLevel = 30;
        gameScreen = 1;
        currentAction = "END";
        actionRunning = true;
        animateAction(); // the start step and the first frame step: g = 2
    }

    // actionFrame drops to 0 when the ending finishes, so the actionRunning check keeps a target
    // past the end from looping forever.
    void runTo(int g) {
        while (actionFrame < g && actionRunning)
            animateAction();
    }

    sf::Uint8 alpha(std::size_t overlay) const {
        return transitionOverlays.at(overlay).getFillColor().a;
    }
};

// Overlay 1 sits at the marker, so renderFrame draws overlay 0 under the texts and overlay 2, the
// curtain, over them; at g = 2 the curtain's alpha is already 245.
TEST_F(EndingTest, LaysThreeLayersWithTheTextsBetween) {
    ASSERT_EQ(transitionOverlays.size(), 3u);
    EXPECT_EQ(transitionOverlays[1].getPosition(), sf::Vector2f(endTextsMarkerX, 0));
    EXPECT_EQ(transitionOverlays[0].getSize(), sf::Vector2f(400, 400));
    EXPECT_EQ(alpha(0), 255);
    EXPECT_EQ(alpha(2), 245);
    ASSERT_EQ(endTexts.size(), 2u);
    EXPECT_EQ(endTexts[0].getString(), "THE END");
    EXPECT_EQ(endTexts[0].getCharacterSize(), 80u);
    const sf::FloatRect bounds = endTexts[0].getGlobalBounds();
    EXPECT_NEAR(bounds.left + bounds.width / 2, 200, 0.01);
    EXPECT_NEAR(bounds.top + bounds.height / 2, 200, 0.01);
    EXPECT_EQ(endTexts[1].getString(), "");
}

// The keys must rise, because runTo only moves forward. The curtain fades to 10 by 49, clears to 0
// by 360, closes to 255 at 410 for the credits swap, then opens and closes again by 819.
TEST_F(EndingTest, FadesOnItsKeyFrames) {
    struct Key {
        int g;
        sf::Uint8 curtain;
    };
    for (const Key& key : {Key{49, 10}, Key{200, 10}, Key{360, 0}, Key{409, 245}, Key{410, 255},
                           Key{459, 10}, Key{600, 10}, Key{770, 2}, Key{819, 247}}) {
        runTo(key.g);
        EXPECT_EQ(alpha(2), key.curtain) << "g = " << key.g;
    }
    runTo(410);
}

// At 820 the texts are cleared and the menu is shown under three opaque layers; the call that
// finishes frame 870 resets the level to 0 but leaves currentAction as "END".
TEST_F(EndingTest, ShowsTheCreditsThenTheMenuAndEndsAt870) {
    runTo(410);
    EXPECT_EQ(endTexts[0].getString(), "Created By");
    EXPECT_EQ(endTexts[1].getString(), "Tolvaner");
    EXPECT_EQ(endTexts[1].getCharacterSize(), 40u);
    // The credits heading is centred at 170, 30 pixels above the centre of the 400-pixel screen.
    EXPECT_NEAR(endTexts[0].getGlobalBounds().top + endTexts[0].getGlobalBounds().height / 2, 170,
                0.01);
    runTo(820);
    EXPECT_TRUE(endTexts.empty());
    EXPECT_EQ(gameScreen, 0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(alpha(i), 255);
    runTo(869);
    EXPECT_EQ(alpha(0), 10);
    EXPECT_TRUE(actionRunning);
    animateAction();
    EXPECT_FALSE(actionRunning);
    EXPECT_EQ(actionFrame, 0);
    EXPECT_EQ(currentLevel, 0);
    EXPECT_EQ(currentAction, "END");
    EXPECT_TRUE(transitionOverlays.empty());
}

} // namespace
