// settings_format.h -- the text of the settings file, read and written without
// touching the game state, so it can be checked on any bytes.
#pragma once

#include <istream>
#include <string>
#include <vector>

/// The numbers of a settings file, one per line, read like the level files'
/// numbers. A line without a number (an empty line, text, the empty last line
/// after a final newline) or with one beyond 32 bits counts as 0 in its place,
/// so the lines after it keep their meaning.
std::vector<int> readSettingsLines(std::istream& in);

/// The file's text for the three values: "70\n40\n0", no final newline.
std::string formatSettings(int music, int sound, int completed);
