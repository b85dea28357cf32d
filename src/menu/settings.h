// settings.h -- the settings file: music volume, sound-effects volume, completion.
#pragma once

#include "menu/settings_format.h"

#include <string>

/// Where the settings live, relative to the working directory.
inline const char* const settingsPath = "data/save/configuration.txt";

/// Writes `text` to `path` through a temporary file in the same directory that
/// is renamed over the old file, so a crash or a full disk never leaves a
/// truncated file. Returns false, leaving any old file untouched, on failure.
bool replaceFileContents(const std::string& path, const std::string& text);

/// Reads musicVolume, soundVolume and gameCompleted; what the file lacks is 0.
void loadSettings();

/// Writes musicVolume, soundVolume and gameCompleted. Writes nothing when the
/// directory data/save does not exist.
void saveSettings();
