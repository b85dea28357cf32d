// level_set.h -- a directory of level files read exactly as the game reads them.
#pragma once

#include "levels/cell_codes.h"

#include <string>
#include <vector>

constexpr int floorCount = 30; // level_1.csv .. level_30.csv, as the game loads them

/// One thing a level author should hear about, tied to a file and line where
/// it has one (line 0: the file as a whole).
struct FileProblem {
    std::string file;
    int line = 0;
    std::string message;
};

/// The thirty floors as the game would play them: unplayable and missing
/// files are already replaced by the default level.
struct LevelSet {
    std::vector<LevelGrid> grids;             // one per floor, [row][column]
    std::vector<std::vector<CellPos>> blocks; // the file's blocks per floor
    std::vector<FileProblem> problems;        // everything found while reading
};

/// "level_1.csv" for floor index 0.
std::string levelFileName(int floor);

/// Reads level_1.csv .. level_30.csv from `directory` in order, with one block
/// alternation for the whole load, the way the game's loader does.
LevelSet loadLevelSet(const std::string& directory);

/// "level_3.csv:4: message", or "level_3.csv: message" for line 0.
std::string formatProblem(const FileProblem& problem);
