// animation_test.cpp -- frame-exact timelines of moves, jumps, pushes and falls.
#include "gameplay/animation.h"

#include "support/game_state_reset.h"

namespace {

// Each test starts with the player at column 4, row 4 of floor index 3, on top of FloorsTest's
// setup; with 40-pixel cells that cell is drawn at (160, 160).
class AnimationTest : public FloorsTest {
  protected:
    void SetUp() override {
        FloorsTest::SetUp();
        playerColumn = 4;
        playerRow = 4;
        currentLevel = 3;
    }

    // Frame counter 0 means the next animateAction call runs the action's first frame, as if the
    // move had just been chosen.
    void start(const char* action) {
        currentAction = action;
        actionRunning = true;
        actionFrame = 0;
    }

    /// Calls animateAction until the action ends; returns the number of calls.
    int runToEnd(int limit = 2000) {
        // The limit keeps a test from hanging when an action never clears actionRunning.
        int calls = 0;
        while (actionRunning && calls < limit) {
            animateAction();
            ++calls;
        }
        return calls;
    }
};

// The test shows that levels is indexed [floor][row][column] while tileGrid is [column][row]: the
// spike cell the player enters is levels[3][4][5] and tileGrid[5][4].
TEST_F(AnimationTest, AMoveSlidesATenthPerFrameAndEndsOnItsTenthCall) {
    spikePhase = 1;
    levels[3][4][5] = "S";
    start("MOVERIGHT");
    for (int call = 1; call <= 10; ++call) {
        SCOPED_TRACE(call);
        animateAction();
        // Each call adds a tenth of a 40-pixel step; for example, call 3 gives 160 + 12 = 172, and
        // call 10 reaches 200, the left edge of column 5.
        EXPECT_EQ(playerShape.getPosition(), sf::Vector2f(160.f + 4 * call, 160.f));
        EXPECT_EQ(spikePhase, call < 5 ? 1 : 2) << "the spikes rise at the fifth frame";
        EXPECT_EQ(actionRunning, call < 10);
        const sf::Texture* expected = call == 10 ? &playerRight0Texture
                                      : call > 5 ? &playerRight2Texture
                                                 : &playerRight1Texture;
        EXPECT_EQ(playerShape.getTexture(), expected);
    }
    EXPECT_EQ(playerColumn, 5);
    EXPECT_EQ(actionFrame, 0);
    EXPECT_EQ(currentAction, "MOVERIGHT");
    EXPECT_EQ(walkSound.getStatus(), sf::Sound::Playing);
    EXPECT_EQ(tileGrid[5][4].getTexture(), &spikeUpTexture);
}

// Each case resets the player's cell, because the previous case's move changed it, and then runs
// to the end so that no action is left running into the next case.
TEST_F(AnimationTest, EachDirectionSlidesFromTheCellBehind) {
    struct Case {
        const char* action;
        sf::Vector2f afterThree; // position after three calls, from (4, 4): 0.3 of the step
    };
    // After three calls the player is 0.3 × 40 = 12 pixels from 160, so it is at 148 or 172 on the
    // moving axis.
    for (const Case& c : {Case{"MOVEUP", {160, 148}}, Case{"MOVELEFT", {148, 160}},
                          Case{"MOVEDOWN", {160, 172}}, Case{"MOVERIGHT", {172, 160}}}) {
        SCOPED_TRACE(c.action);
        playerColumn = playerRow = 4;
        start(c.action);
        for (int i = 0; i < 3; ++i)
            animateAction();
        EXPECT_EQ(playerShape.getPosition(), c.afterThree);
        runToEnd();
    }
}

// A wall "O" directly above the player makes the single call end the action: no slide, no spike
// change, no walk sound, only the up-facing texture.
TEST_F(AnimationTest, ARefusedMoveOnlyTurnsThePlayer) {
    levels[3][3][4] = "O";
    spikePhase = 1;
    start("MOVEUP");
    animateAction();
    EXPECT_FALSE(actionRunning);
    EXPECT_EQ(actionFrame, 0);
    EXPECT_EQ(playerRow, 4);
    EXPECT_EQ(spikePhase, 1);
    EXPECT_EQ(playerShape.getTexture(), &playerUp0Texture);
    EXPECT_EQ(walkSound.getStatus(), sf::Sound::Stopped);
}

// The block starts one cell above the player and keeps exactly 40 pixels ahead of it on each
// frame; it ends on row 2, drawn at y = 2 × 40 = 80.
TEST_F(AnimationTest, APushedBlockSlidesInStepWithThePlayer) {
    makeBlock(levelPushables, 0, 4, 3);
    start("MOVEUP");
    for (int call = 1; call <= 10; ++call) {
        animateAction();
        EXPECT_EQ(levelPushables[0].shape.getPosition().y, playerShape.getPosition().y - 40.f);
    }
    EXPECT_EQ(levelPushables[0].row, 2);
    EXPECT_EQ(levelPushables[0].shape.getPosition(), sf::Vector2f(160, 80));
}

// A "T" under the player with a wall "O" beside it turns the move right into a jump to column 6 (x
// = 240) that takes twice as many frames. The flash is bright for calls 6 to 15, and the spikes
// rise at call 10 instead of call 5.
TEST_F(AnimationTest, AJumpTakesTwentyFramesWithItsFlash) {
    levels[3][4][4] = "T";
    levels[3][4][5] = "O";
    spikePhase = 1;
    start("MOVERIGHT");
    for (int call = 1; call <= 20; ++call) {
        SCOPED_TRACE(call);
        animateAction();
        if (call < 20) {
            ASSERT_EQ(transitionOverlays.size(), 1u);
            const sf::RectangleShape& flash = transitionOverlays[0];
            const bool landed = call > 10;
            EXPECT_EQ(flash.getPosition(), sf::Vector2f(landed ? 240.f : 160.f, 160.f));
            EXPECT_EQ(playerShape.getPosition().x, landed ? 240.f : 0.f);
            const bool bright = call >= 6 && call <= 15;
            EXPECT_EQ(flash.getTexture(), bright ? &teleport1Texture : &teleport0Texture);
        }
        EXPECT_EQ(spikePhase, call < 10 ? 1 : 2);
        EXPECT_EQ(actionRunning, call < 20);
    }
    EXPECT_TRUE(transitionOverlays.empty());
    EXPECT_EQ(playerColumn, 6);
    EXPECT_EQ(teleportSound.getStatus(), sf::Sound::Playing);
    EXPECT_EQ(walkSound.getStatus(), sf::Sound::Stopped);
}

// fallingPushable picks the middle one of three blocks, the one on the hole at (1, 1). Its texture
// is none for calls 1–3, fall0 for calls 4–6 and fall1 for calls 7–8, and the ninth call erases
// it.
TEST_F(AnimationTest, ABlockSinksForNineFramesAndIsGone) {
    levels[3][1][1] = "H";
    makeBlock(levelPushables, 0, 7, 7);
    makeBlock(levelPushables, 0, 1, 1);
    makeBlock(levelPushables, 0, 8, 8);
    fallingPushable = 1;
    start("PUSHABLEFALL");
    for (int call = 1; call <= 8; ++call) {
        animateAction();
        const sf::Texture* expected = call > 6   ? &pushableFall1Texture
                                      : call > 3 ? &pushableFall0Texture
                                                 : nullptr;
        EXPECT_EQ(levelPushables[1].shape.getTexture(), expected) << call;
    }
    animateAction();
    EXPECT_FALSE(actionRunning);
    ASSERT_EQ(levelPushables.size(), 2u);
    EXPECT_EQ(levelPushables[1].column, 8) << "the blocks after it move up one place";
    EXPECT_EQ(levels[3][1][1], "H") << "the hole never fills";
}

// Nine calls finish the fall and hand over to CHANGELEVEL at frame 0 with the action still
// running, so the main loop continues straight into the level change.
TEST_F(AnimationTest, ThePlayersFallHandsOverToTheLevelChange) {
    currentLevel = 2; // already lowered by the tile events
    levelChange = -1;
    start("PLAYERFALL");
    for (int call = 1; call <= 9; ++call)
        animateAction();
    EXPECT_EQ(currentAction, "CHANGELEVEL");
    EXPECT_EQ(actionFrame, 0);
    EXPECT_TRUE(actionRunning);
    EXPECT_EQ(playerShape.getFillColor().a, 0);
    EXPECT_EQ(playerShape.getTexture(), &playerFall1Texture);
    // The next call starts the level change and runs its first frame step.
    animateAction();
    EXPECT_EQ(actionFrame, 2);
    EXPECT_EQ(transitionOverlays.size(), 1u);
}

} // namespace
