// Writing sounds: mixes levelled and saved as mono 16-bit WAV files.
#pragma once

#include "synthesis.h"

#include <SFML/Config.hpp>

#include <string>
#include <vector>

// Scales the mix so that its loudness (root mean square over the samples above
// a whisper) reaches `targetRms`, unless that would push the peak over `maxPeak`.
void levelMix(Samples& samples, double targetRms, double maxPeak);

// Rounds a levelled mix (-1..1) to 16-bit samples, clipping anything outside.
std::vector<sf::Int16> toPcm16(const Samples& samples);

// Saves a levelled mix as a mono WAV at the tool's sample rate, creating the
// folder; throws std::runtime_error on failure.
void saveWav(const Samples& samples, const std::string& path);
