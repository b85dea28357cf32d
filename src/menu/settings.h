// settings.h -- the settings file: music volume, sound-effects volume, completion.
#pragma once

#include "menu/settings_format.h"

#include <string>

/// Where the settings live, relative to the working directory.
inline const char* const settingsPath = "data/save/configuration.txt";

/// Writes `text` to `path` through a temporary file in the same directory that
/// is flushed to the disk and then renamed over the old file, so a crash, a
/// power cut or a full disk never leaves a truncated file. The temporary file
/// is always created new: a file or link left at its name is removed first,
/// never written through. When `path` is a link, the file it leads to is
/// replaced the same way in its own folder and the link stays; a link that
/// leads nowhere is left as it is. Returns false, leaving any old file
/// untouched, on failure.
bool replaceFileContents(const std::string& path, const std::string& text);

/// Reads musicVolume, soundVolume and gameCompleted; what the file lacks is 0.
/// A file that exists but cannot be read gives 0s too, and sets
/// settingsUnreadable so that it is never written over.
void loadSettings();

/// Writes musicVolume, soundVolume and gameCompleted. Writes nothing when the
/// directory data/save does not exist or the file could not be read at start.
void saveSettings();
