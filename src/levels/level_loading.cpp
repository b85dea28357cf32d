// level_loading.cpp -- fills levels and allPushables from data/levels, once.
#include "levels/level_loading.h"

#include "levels/level_format.h"
#include "shell/game_state.h"

#include <fstream>

std::string levelFilePath(int level) {
    return "data/levels/level_" + std::to_string(level + 1) + ".csv";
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
    BlockAlternation pending;
    for (int level = 0; level < levelCount; ++level) {
        std::ifstream file(levelFilePath(level));
        if (!file.is_open()) {
            appendLevel(defaultLevel());
            continue;
        }
        ParsedLevel parsed = parseLevel(file, pending);
        if (!parsed.playable) {
            appendLevel(defaultLevel());
            continue;
        }
        appendLevel(parsed.grid);
        for (const CellPos& cell : parsed.blocks) {
            Pushable block;
            block.level = level;
            block.column = cell.column;
            block.row = cell.row;
            allPushables.push_back(block);
        }
    }
}
