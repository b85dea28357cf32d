// level_set.h -- a directory of level files, read once for the game and the level tool.
//
// Pure: no game state. The game copies the result into its globals; the
// level tool also reports the problems it lists.
#pragma once

#include "levels/cell_codes.h"

#include <cstddef>
#include <string>
#include <vector>

constexpr int floorCount = 30; // level_1.csv .. level_30.csv, as the game loads them

/// One thing a level author should hear about, tied to a file and line where
/// it has one (line 0: the file as a whole).
struct FileProblem {
    std::string file;
    int line = 0;
    std::string message;
    std::size_t more = 0; // later problems of the same kind, counted but not listed
};

/// The thirty floors as the game would play them: unplayable and missing
/// files are already replaced by the default level.
struct LevelSet {
    std::vector<LevelGrid> grids;             // one per floor, [row][column]
    std::vector<std::vector<CellPos>> blocks; // the file's blocks per floor
    std::vector<FileProblem> problems;        // everything found while reading
    std::vector<FileProblem> unavailable;     // of those, the files missing or unreadable
};

/// "level_1.csv" for floor index 0.
std::string levelFileName(int floor);

/// Reads level_1.csv .. level_N.csv (N = `count`) from `directory` in order,
/// with one block alternation for the whole load. A missing, unreadable or
/// unplayable file gives the default level and no blocks.
LevelSet loadLevelSet(const std::string& directory, int count = floorCount);

/// "level_3.csv:4: message", or "level_3.csv: message" for line 0.
std::string formatProblem(const FileProblem& problem);
