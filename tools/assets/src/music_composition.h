// Performing the score: the song rendered by the chip voices as one seamless loop.
#pragma once

#include "music_score.h"
#include "synthesis.h"

#include <string>

// Frequency in Hz of a MIDI note number, in equal temperament from A4 = 440 Hz.
double noteFrequency(int midi);

// Renders every bar: a square lead with an echo, a triangle bass and noise
// drums. Notes that ring past the last bar wrap round onto the first, so the
// end of the buffer runs straight on into its start. Throws std::runtime_error,
// naming the tempo line, when the tempo is so fast that the track is empty.
Samples performSong(const Song& song);

// Reads the score, performs it and writes "<dataDir>/audio/gameMusic.wav".
void writeMusic(const std::string& scorePath, const std::string& dataDir);
