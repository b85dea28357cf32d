// menu_setup.h -- dressing the menu, binding the sounds and starting the music.
#pragma once

#include <string>

/// Sets the frame-rate limit and key repeat, the window icon, the menu's
/// pictures, colours and texts, binds the five sounds at soundVolume and
/// starts the looping music at musicVolume.
void setupMenu();

/// A stored volume as the audio library takes it: clamped to 0..100. OpenAL
/// rejects a negative gain and keeps the old one (full volume at start), so
/// a file holding -1 must mean silence, while the file and label keep -1.
float audioVolume(int volume);

/// The text of the music volume, e.g. "Music - 70".
std::string musicLabel(int volume);
/// The text of the sound-effects volume, e.g. "Sound Effects - 40".
std::string soundLabel(int volume);
