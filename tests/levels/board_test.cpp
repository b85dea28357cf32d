// board_test.cpp -- building the board of a floor: pictures per code, fresh block copies.
#include "levels/board.h"

#include "shell/assets.h"
#include "support/game_state_reset.h"
#include "support/window_capture.h"

namespace {

class BoardTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Distinct pictures, so each tile's texture tells its code.
        sf::Uint8 shade = 10;
        for (sf::Texture* texture :
             {&floorTexture, &ladderTexture, &wallTexture, &holeTexture, &spikeUpTexture,
              &spikeDownTexture, &teleportTexture, &pushableTexture}) {
            makeSolidTexture(*texture, sf::Color(shade, shade, shade));
            // Across the eight textures the shades run from 10 to 150 in steps of 20, which stays
            // within the byte range.
            shade = static_cast<sf::Uint8>(shade + 20);
        }
        // Three plain floors, so floors 1 and 2 exist when currentLevel changes.
        levels = {floorGrid(), floorGrid(), floorGrid()};
    }
};

TEST_F(BoardTest, EachCodeGetsItsPictureAndOthersKeepTheOldOne) {
    LevelGrid& first = levels[0];
    first[1][2] = "O";
    first[2][1] = "W"; // row 2, column 1: tileGrid[1][2]
    first[3][3] = "H";
    first[4][4] = "T";
    first[5][5] = "S";
    buildBoard();
    // tileGrid is indexed [column][row], the reverse of the level grid.
    EXPECT_EQ(tileGrid[2][1].getTexture(), &wallTexture);
    EXPECT_EQ(tileGrid[1][2].getTexture(), &ladderTexture);
    EXPECT_EQ(tileGrid[3][3].getTexture(), &holeTexture);
    EXPECT_EQ(tileGrid[4][4].getTexture(), &teleportTexture);
    EXPECT_EQ(tileGrid[5][5].getTexture(), &spikeDownTexture);
    EXPECT_EQ(tileGrid[0][0].getTexture(), &floorTexture);

    // "P", an empty cell and an unknown code keep the tile's previous picture.
    levels[1][1][2] = "P";
    levels[1][2][1] = "";
    // Codes are matched exactly, so " W" with its leading blank is no ladder.
    levels[1][3][3] = " W";
    currentLevel = 1;
    buildBoard();
    EXPECT_EQ(tileGrid[2][1].getTexture(), &wallTexture);
    EXPECT_EQ(tileGrid[1][2].getTexture(), &ladderTexture);
    EXPECT_EQ(tileGrid[3][3].getTexture(), &holeTexture);
    // A floor code on floor 1 does replace the old pad picture.
    EXPECT_EQ(tileGrid[4][4].getTexture(), &floorTexture);
}

TEST_F(BoardTest, APlainCellOnTheFirstBoardHasNoPicture) {
    levels[0][6][6] = "P";
    buildBoard();
    // With no earlier picture, a "P" tile is left with no texture at all.
    EXPECT_EQ(tileGrid[6][6].getTexture(), nullptr);
}

TEST_F(BoardTest, SpikesFollowThePhase) {
    levels[0][5][5] = "S";
    spikePhase = 2;
    buildBoard();
    EXPECT_EQ(tileGrid[5][5].getTexture(), &spikeUpTexture);
    for (int phase : {0, 1}) {
        spikePhase = phase;
        updateSpikeTextures();
        EXPECT_EQ(tileGrid[5][5].getTexture(), &spikeDownTexture);
    }
    // updateSpikeTextures repaints only spike tiles, so the floor tile beside them keeps its
    // picture.
    EXPECT_EQ(tileGrid[4][5].getTexture(), &floorTexture);
}

// Blocks of every floor live in allPushables, and building the board copies those of currentLevel
// in their stored order. Each is placed at cell times tile size plus offset, even off the board:
// 12 * 57 + 0.5 = 684.5 across and 5 * 57 + 10 = 295 down.
TEST_F(BoardTest, CopiesOnlyThisFloorsBlocksInFileOrder) {
    makeBlock(allPushables, 0, 1, 1);
    makeBlock(allPushables, 1, 4, 4);
    makeBlock(allPushables, 0, 2, 3);
    makeBlock(allPushables, 1, 12, 5); // off the board: placed by the same formula
    currentLevel = 1;
    tileSize = 57;
    boardOffsetX = 0.5;
    boardOffsetY = 10;
    buildBoard();
    ASSERT_EQ(levelPushables.size(), 2u);
    EXPECT_EQ(levelPushables[0].column, 4);
    EXPECT_EQ(levelPushables[1].column, 12);
    EXPECT_EQ(levelPushables[0].shape.getSize(), sf::Vector2f(57, 57));
    EXPECT_EQ(levelPushables[0].shape.getTexture(), &pushableTexture);
    EXPECT_EQ(levelPushables[1].shape.getPosition(), sf::Vector2f(12 * 57 + 0.5f, 5 * 57 + 10));
}

// levelPushables holds copies, so moving or erasing them leaves allPushables unchanged, and the
// next build restores both blocks.
TEST_F(BoardTest, RebuildingRestoresPushedAndFallenBlocks) {
    makeBlock(allPushables, 0, 1, 1);
    makeBlock(allPushables, 0, 2, 2);
    buildBoard();
    levelPushables[0].column = 5;
    levelPushables.erase(levelPushables.begin() + 1);
    buildBoard();
    ASSERT_EQ(levelPushables.size(), 2u);
    EXPECT_EQ(levelPushables[0].column, 1);
    EXPECT_EQ(levelPushables[1].column, 2);
    EXPECT_EQ(allPushables[0].column, 1);
}

} // namespace
