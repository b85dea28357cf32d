// level_loading_test.cpp -- the 30 files read into the game state, with missing and bad files.
#include "levels/level_loading.h"

#include "levels/file_text.h"
#include "levels/level_format.h"

#include "support/game_state_reset.h"
#include "support/scratch_dir.h"
#include "support/odd_files.h"

namespace {

/// A level file whose board is floor with a wall at (row, column) = (0, mark),
/// so each file's grid can be told apart.
std::string markedLevel(int mark, const std::string& blockLines) {
    std::string text = "10\n";
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c)
            text += std::string(r == 0 && c == mark ? "O" : ".") + (c < 9 ? "," : "\n");
    }
    return text + blockLines;
}

class LevelLoadingTest : public GameStateTest {
  protected:
    void writeAll() {
        for (int i = 0; i < 30; ++i)
            dir.write(levelFilePath(i), markedLevel(i % 10, ""));
    }
    ScratchDir dir;
};

TEST_F(LevelLoadingTest, EveryFloorLoadsAndAMissingOneIsTheDefault) {
    writeAll();
    dir.write(levelFilePath(2), markedLevel(2, "4,9\n1,1\n"));
    std::filesystem::remove(levelFilePath(4)); // level_5.csv
    loadLevels();
    ASSERT_EQ(levels.size(), 30u);
    EXPECT_EQ(levels[3][0][3], "O");
    EXPECT_EQ(levels[29][0][9], "O");
    EXPECT_EQ(levels[4], defaultLevel());
    ASSERT_EQ(allPushables.size(), 2u);
    EXPECT_EQ(allPushables[0].level, 2);
    EXPECT_EQ(allPushables[0].column, 4);
    EXPECT_EQ(allPushables[0].row, 9);
    EXPECT_EQ(allPushables[1].column, 1);
    EXPECT_EQ(allPushables[0].shape.getSize(), sf::Vector2f(0, 0));
}

TEST_F(LevelLoadingTest, NoFilesGiveThirtyDefaultLevels) {
    loadLevels();
    ASSERT_EQ(levels.size(), 30u);
    for (const LevelGrid& grid : levels)
        EXPECT_EQ(grid, defaultLevel());
    EXPECT_TRUE(allPushables.empty());
}

TEST_F(LevelLoadingTest, AFileThatCannotBeReadPlaysTheDefaultLevel) {
    writeAll();
    // A folder in a level file's place opens, but every read of it fails
    // ("Is a directory"), even for root, whom file permissions do not stop.
    std::filesystem::remove(levelFilePath(3));
    std::filesystem::create_directories(levelFilePath(3));
    dir.write(levelFilePath(4), markedLevel(4, "3,5"));
    loadLevels();
    ASSERT_EQ(levels.size(), 30u);
    EXPECT_EQ(levels[3], defaultLevel());
    EXPECT_EQ(levels[4][0][4], "O");
    ASSERT_EQ(allPushables.size(), 1u);
    EXPECT_EQ(allPushables[0].level, 4);
}

TEST_F(LevelLoadingTest, PipesDevicesAndHugeFilesPlayTheDefaultLevelWithoutWaiting) {
    if (!haveOddFiles())
        GTEST_SKIP() << "no pipes or /dev/zero on this system";
    writeAll();
    for (int level : {2, 3, 4})
        std::filesystem::remove(levelFilePath(level));
    makePipe(levelFilePath(2));                                  // would wait for a writer
    linkToEndlessDevice(levelFilePath(3));                       // would fill the memory
    writeBlankLines(levelFilePath(4), 2 * maxDataFileBytes + 7); // far past any level
    dir.write(levelFilePath(5), markedLevel(5, "3,5"));
    EXPECT_TRUE(finishesWithin(loadLevels, levelFilePath(2))) << "loading waited on the pipe";
    ASSERT_EQ(levels.size(), 30u);
    for (int level : {2, 3, 4})
        EXPECT_EQ(levels[static_cast<std::size_t>(level)], defaultLevel()) << level;
    EXPECT_EQ(levels[5][0][5], "O");
    ASSERT_EQ(allPushables.size(), 1u);
    EXPECT_EQ(allPushables[0].level, 5);
}

TEST_F(LevelLoadingTest, AnUnplayableFileIsReplacedAndKeepsTheOthersInStep) {
    writeAll();
    dir.write(levelFilePath(0), markedLevel(0, "1,2,3\n"));               // leaves a row pending
    dir.write(levelFilePath(1), "9\n" + markedLevel(1, "5,5").substr(3)); // count line 9
    dir.write(levelFilePath(2), markedLevel(2, "6,7"));
    loadLevels();
    EXPECT_EQ(levels[1], defaultLevel());
    ASSERT_EQ(allPushables.size(), 2u);
    // The rejected file's block numbers do not shift the alternation.
    EXPECT_EQ(allPushables[1].level, 2);
    EXPECT_EQ(allPushables[1].column, 7);
    EXPECT_EQ(allPushables[1].row, 6);
}

} // namespace
