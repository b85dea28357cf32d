// level_lint.h -- what a loaded floor set gets wrong without playing it: odd
// cell codes, drops on the ground floor, drops that land on a ladder.
#pragma once

#include "levels/level_set.h"

#include <vector>

/// Problems visible on the boards alone, with the file and board line.
std::vector<FileProblem> lintLevelSet(const LevelSet& set);
