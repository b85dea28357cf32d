// problem_output.h -- problems as the tool prints them: level files' bytes
// escaped, and a file's many problems of one kind cut down to a few.
#pragma once

#include "levels/level_set.h"

#include <cstddef>
#include <string>
#include <vector>

/// Problems listed per file and kind before the rest are only counted.
constexpr std::size_t shownPerKind = 5;

/// `text` with every byte that is not printable ASCII written as an escape
/// (\r, \n, \t, \x1b, \xc3), and the backslash as \\, so no byte of a level
/// file reaches the terminal as it is.
std::string escapeBytes(const std::string& text);

/// The lines for `problems`, escaped: per file, the first `shown` problems of
/// each kind (the same message but for quoted text and numbers), then one
/// line per kind with more: "level_3.csv: ... and 999995 more like: empty
/// block line ignored".
std::vector<std::string> fileProblemLines(const std::vector<FileProblem>& problems,
                                          std::size_t shown = shownPerKind);
