// level_change_test.cpp -- the fade between floors, the rebuild, the rise, the drop and the shake.
#include "gameplay/animation.h"
#include "gameplay/shake.h"

#include "support/game_state_reset.h"

namespace {

// Column 3, row 6 is drawn at (120, 240) with 40-pixel cells, which is the anchor for the position
// checks below.
class LevelChangeTest : public FloorsTest {
  protected:
    void SetUp() override {
        FloorsTest::SetUp();
        playerColumn = 3;
        playerRow = 6;
    }

    // The tests use kind 1 to climb, -1 to drop (120 frames), 0 and 2 (past the top); `level` is
    // the floor already chosen.
    void startChange(int kind, int level) {
        currentLevel = level;
        levelChange = kind;
        currentAction = "CHANGELEVEL";
        actionRunning = true;
        actionFrame = 0;
    }

    /// Runs calls until the change is over; returns the frame g it ended on.
    int runToEnd() {
        // On the last call actionFrame returns to 0, so g becomes 99 + 1 = 100, the frame the
        // change ended on.
        int g = 0;
        while (actionRunning && currentAction == "CHANGELEVEL" && g < 500) {
            animateAction();
            g = actionFrame == 0 ? g + 1 : actionFrame;
        }
        return g;
    }

    sf::Uint8 curtainAlpha() const { return transitionOverlays.at(0).getFillColor().a; }
};

// The block belongs to floor 4 only through allPushables and reaches levelPushables at the rebuild
// on g = 50, behind a fully dark curtain. The player rises 20 pixels a frame, so at g = 2 it is at
// y = 240 − 40 = 200.
TEST_F(LevelChangeTest, ClimbingFadesRebuildsAtFiftyAndEndsAtAHundred) {
    Pushable block;
    block.level = 4;
    block.column = 1;
    allPushables.push_back(block);
    startChange(1, 4);
    animateAction(); // start step and the first frame step: g = 2
    EXPECT_EQ(actionFrame, 2);
    EXPECT_EQ(curtainAlpha(), 10);
    EXPECT_EQ(playerShape.getPosition(), sf::Vector2f(120, 240 - 2 * 20));
    while (actionFrame < 49)
        animateAction();
    EXPECT_EQ(curtainAlpha(), 245);
    EXPECT_EQ(playerShape.getPosition().y, 240.f - 49 * 20) << "24.5 cells above its cell";
    EXPECT_TRUE(levelPushables.empty()) << "not built before the screen is dark";
    animateAction(); // g = 50
    EXPECT_EQ(curtainAlpha(), 255);
    EXPECT_EQ(gameScreen, 1);
    EXPECT_EQ(levelPushables.size(), 1u);
    EXPECT_EQ(playerShape.getPosition(), sf::Vector2f(120, 240));
    while (actionFrame < 99)
        animateAction();
    EXPECT_EQ(curtainAlpha(), 10);
    animateAction(); // g = 100
    EXPECT_FALSE(actionRunning);
    EXPECT_EQ(actionFrame, 0);
    EXPECT_TRUE(transitionOverlays.empty());
    EXPECT_EQ(currentAction, "CHANGELEVEL");
    EXPECT_EQ(fallSound.getStatus(), sf::Sound::Stopped);
}

TEST_F(LevelChangeTest, EachKindEndsOnItsFrame) {
    struct Case {
        int kind, level, lastFrame;
    };
    // Climbing and kind 0 end on frame 100, and a drop ends on frame 120; the player's cell
    // survives every kind.
    for (const Case& c : {Case{0, 0, 100}, Case{1, 5, 100}, Case{-1, 5, 120}}) {
        SCOPED_TRACE(c.kind);
        startChange(c.kind, c.level);
        EXPECT_EQ(runToEnd(), c.lastFrame);
        EXPECT_EQ(currentLevel, c.level);
        EXPECT_EQ(playerColumn, 3);
        EXPECT_EQ(playerRow, 6);
    }
}

// With 57-pixel cells the player reappears by frame 51 at (6 − 25) × 57 + 28.5 = −1054.5 and falls
// to 342 − 28.5 = 313.5, half a cell above its cell, by frame 99. The shake then runs on frames
// 100 to 119.
TEST_F(LevelChangeTest, ADropFallsInLandsWithASoundAndShakes) {
    tileSize = 57;
    playerShape.setFillColor(sf::Color(255, 255, 255, 0)); // hidden by the fall
    startChange(-1, 2);
    while (actionFrame < 51)
        animateAction();
    EXPECT_EQ(playerShape.getFillColor().a, 255);
    EXPECT_FLOAT_EQ(playerShape.getPosition().y, static_cast<float>((6 - 25) * 57 + 28.5));
    while (actionFrame < 99)
        animateAction();
    EXPECT_FLOAT_EQ(playerShape.getPosition().y, static_cast<float>(6 * 57 - 28.5));

    // With a cell of 57 pixels a fifth is 11 pixels, truncated toward zero.
    const struct {
        int frame;
        float dx, dy;
    } jolts[] = {{100, 11, 11}, {103, 11, 11},   {104, -11, 0},  {108, 11, -11},
                 {112, 0, 11},  {116, -11, -11}, {119, -11, -11}};
    for (const auto& jolt : jolts) {
        while (actionFrame < jolt.frame)
            animateAction();
        SCOPED_TRACE(jolt.frame);
        EXPECT_EQ(tileGrid[0][0].getPosition(), sf::Vector2f(jolt.dx, jolt.dy));
        // 171 = 3 × 57 and 342 = 6 × 57, so the player moves by the same jolt as the tiles.
        EXPECT_EQ(playerShape.getPosition(), sf::Vector2f(171 + jolt.dx, 342 + jolt.dy));
        EXPECT_EQ(curtainAlpha(), 10);
    }
    EXPECT_EQ(fallSound.getStatus(), sf::Sound::Playing);
    animateAction(); // g = 120
    EXPECT_FALSE(actionRunning);
    EXPECT_EQ(tileGrid[0][0].getPosition(), sf::Vector2f(0, 0));
    EXPECT_EQ(tileGrid[9][9].getPosition(), sf::Vector2f(513, 513));
}

// From floor 30, kind 2 switches to END in the same call at g = 49. It marks the game as
// completed, turns the title yellow and builds no board.
TEST_F(LevelChangeTest, ThePastTheTopChangeHandsOverToTheEndingAtFortyNine) {
    titleShape.setFillColor(sf::Color::Red);
    startChange(2, 30);
    while (currentAction == "CHANGELEVEL")
        animateAction();
    EXPECT_EQ(currentAction, "END");
    EXPECT_TRUE(actionRunning);
    EXPECT_EQ(gameCompleted, 1);
    EXPECT_EQ(titleShape.getFillColor(), sf::Color(255, 255, 0, 255));
    EXPECT_EQ(actionFrame, 2) << "the ending started in the same call";
    EXPECT_EQ(gameScreen, 0) << "no board was built for a floor past the top";
}

// With 40-pixel cells a unit of shake is 8 pixels. Tile [1][2] normally sits at (100 + 40, 80).
// Offsets are not cumulative: (−1, 0) after (1, 1) gives 132 rather than 140, and (0, 0) restores
// the rest positions.
TEST_F(GameStateTest, ShakeMovesEverythingByWholePixelsAndZeroPutsItBack) {
    tileSize = 40;
    boardOffsetX = 100;
    Pushable block;
    block.column = 2;
    block.row = 3;
    levelPushables.push_back(block);
    shakeBoard(1, 1);
    EXPECT_EQ(tileGrid[1][2].getPosition(), sf::Vector2f(148, 88));
    EXPECT_EQ(levelPushables[0].shape.getPosition(), sf::Vector2f(188, 128));
    EXPECT_EQ(playerShape.getPosition(), sf::Vector2f(428, 328));
    shakeBoard(-1, 0);
    EXPECT_EQ(tileGrid[1][2].getPosition(), sf::Vector2f(132, 80));
    shakeBoard(0, 0);
    EXPECT_EQ(tileGrid[1][2].getPosition(), sf::Vector2f(140, 80));
    EXPECT_EQ(playerShape.getPosition(), sf::Vector2f(420, 320));
}

} // namespace
