// level_loading.h -- reading the 30 floors into the game state at start-up.
#pragma once

#include <string>

/// Where the game finds its floors, relative to the working directory.
inline const char* const levelDirectory = "data/levels";

/// The path of the file of floor index `level` (0-based): data/levels/level_N.csv, N = level + 1.
std::string levelFilePath(int level);

/// Reads every level file into levels and allPushables. A file that is
/// missing, cannot be read (a folder, no permission, a pipe, a device, over
/// 1 MiB) or whose board is not 10 by 10 gives the default level, no blocks.
void loadLevels();
