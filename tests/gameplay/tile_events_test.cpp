// tile_events_test.cpp -- what the board does after a move: falls, climbs, spike pictures.
#include "gameplay/tile_events.h"

#include "support/game_state_reset.h"
#include "support/window_capture.h"

namespace {

// Every test here puts the player on column 4, row 4, so a code at [4][4] lies under it.
class TileEventsTest : public FloorsTest {
  protected:
    void SetUp() override {
        FloorsTest::SetUp();
        playerColumn = 4;
        playerRow = 4;
    }
};

// Blocks 0 and 1 stand on holes, and the later one, index 1, falls. Block 2 keeps its place.
TEST_F(TileEventsTest, TheLastBlockOnAHoleFallsFirst) {
    levels[3][1][1] = "H";
    levels[3][2][2] = "H";
    currentLevel = 3;
    makeBlock(levelPushables, 0, 1, 1);
    makeBlock(levelPushables, 0, 2, 2);
    makeBlock(levelPushables, 0, 5, 5);
    checkTileEvents();
    EXPECT_EQ(currentAction, "PUSHABLEFALL");
    EXPECT_EQ(fallingPushable, 1);
    EXPECT_TRUE(actionRunning);
    EXPECT_EQ(levelPushables[2].shape.getPosition(), sf::Vector2f(200, 200));
}

// A hole under the player on floor 3 overrides both the block on a hole and the move already
// named, so the player drops to floor 2.
TEST_F(TileEventsTest, ThePlayersFallWinsOverABlocksAndOverANamedMove) {
    levels[3][1][1] = "H";
    levels[3][4][4] = "H";
    currentLevel = 3;
    makeBlock(levelPushables, 0, 1, 1);
    currentAction = "MOVEUP"; // named by the move selection in this frame
    actionRunning = true;
    checkTileEvents();
    EXPECT_EQ(currentAction, "PLAYERFALL");
    EXPECT_EQ(currentLevel, 2);
    EXPECT_EQ(levelChange, -1);
    EXPECT_EQ(playerColumn, 4) << "the player keeps its cell";
}

// The climb to floor 4 also starts the level-up sound.
TEST_F(TileEventsTest, ALadderClimbsWithTheLevelUpSound) {
    levels[3][4][4] = "W";
    currentLevel = 3;
    checkTileEvents();
    EXPECT_EQ(currentLevel, 4);
    EXPECT_EQ(currentAction, "CHANGELEVEL");
    EXPECT_EQ(levelChange, 1);
    EXPECT_EQ(levelUpSound.getStatus(), sf::Sound::Playing);
}

// Phase 1 leaves the spikes lowered. Phase 2 drops the player to floor 4 with CHANGELEVEL, not
// PLAYERFALL.
TEST_F(TileEventsTest, RaisedSpikesDropWithoutAFall) {
    levels[5][4][4] = "S";
    currentLevel = 5;
    spikePhase = 1;
    checkTileEvents();
    EXPECT_FALSE(actionRunning);
    spikePhase = 2;
    checkTileEvents();
    EXPECT_EQ(currentAction, "CHANGELEVEL");
    EXPECT_EQ(currentLevel, 4);
}

TEST_F(TileEventsTest, SpikePicturesFollowThePhase) {
    sf::Texture up, down;
    makeSolidTexture(up, sf::Color::Red);
    makeSolidTexture(down, sf::Color::Blue);
    spikeUpTexture = up;
    spikeDownTexture = down;
    // levels[0][2][6] is row 2, column 6, which is shown on tileGrid[6][2].
    levels[0][2][6] = "S";
    spikePhase = 2;
    checkTileEvents();
    // The tile points at the global texture, so the address check shows which picture was chosen.
    EXPECT_EQ(tileGrid[6][2].getTexture(), &spikeUpTexture);
    spikePhase = 0;
    checkTileEvents();
    EXPECT_EQ(tileGrid[6][2].getTexture(), &spikeDownTexture);
}

TEST_F(TileEventsTest, NothingHappensOnTheGroundFloorsHoleOrOnAnOffBoardBlock) {
    levels[0][4][4] = "H";
    levels[0][9][9] = "H";
    // Column 10 is off the board next to the hole at (9, 9), so this block never falls. The ground
    // floor's hole under the player does nothing either.
    makeBlock(levelPushables, 0, 10, 9); // off the board, beside a hole
    makeBlock(levelPushables, 0, -1, 0);
    checkTileEvents();
    EXPECT_FALSE(actionRunning);
    EXPECT_EQ(currentLevel, 0);
    EXPECT_EQ(currentAction, " ");
}

} // namespace
