// level_loading.cpp -- fills levels and allPushables from data/levels, once.
#include "levels/level_loading.h"

#include "levels/level_set.h"
#include "shell/game_state.h"

std::string levelFilePath(int level) {
    return std::string(levelDirectory) + "/" + levelFileName(level);
}

namespace {

void appendLevel(const LevelGrid& grid) {
    levels.push_back(emptyLevel);
    for (const LevelRow& row : grid) {
        levels.back().push_back(emptyRow);
        levels.back().back() = row;
    }
}

} // namespace

void loadLevels() {
    // The game writes no messages: the level tool tells authors what is wrong.
    const LevelSet set = loadLevelSet(levelDirectory, levelCount);
    for (int level = 0; level < levelCount; ++level) {
        appendLevel(set.grids[level]);
        for (const CellPos& cell : set.blocks[level]) {
            Pushable block;
            block.level = level;
            block.column = cell.column;
            block.row = cell.row;
            allPushables.push_back(block);
        }
    }
}
