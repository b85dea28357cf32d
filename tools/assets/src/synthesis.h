// Chip voices: square, triangle and noise tones with envelopes, mixed into a
// buffer of samples in -1..1. Only plain arithmetic is used (no sin or exp), so
// the output is the same on every machine.
#pragma once

#include <cstdint>
#include <vector>

constexpr int sampleRate = 22050;
constexpr double edgeFade = 0.004; // seconds every sound and the music fade in and out over

using Samples = std::vector<double>;

enum class Wave { square, triangle, noise };

struct Tone {
    Wave wave = Wave::square;
    double startFrequency = 440.0; // Hz; for noise, how often a new random level is drawn
    double endFrequency = 440.0;   // the pitch glides linearly to this over the tone
    double duty = 0.5;             // square: the share of each period spent high
    double seconds = 0.1;          // whole length, release included
    double attack = 0.005;         // seconds of linear rise from silence
    double release = 0.02;         // seconds of linear fall to silence at the end
    int decayPower = 0;            // 0 holds the level; n makes it fall as (1 - t)^n
    double volume = 0.5;
    double warbleRate = 0.0;     // Hz of a triangle vibrato; 0 for none
    double warbleDepth = 0.0;    // its swing, as a share of the frequency
    std::uint32_t noiseSeed = 1; // fixed, so every noise burst repeats exactly
};

// Number of samples in the given time, rounded to the nearest sample.
std::size_t samplesFor(double seconds);

// Adds the tone into `out` starting at `startSample`. With `wrap` the tone
// continues from the buffer's start when it runs past the end (for a loop);
// otherwise the buffer grows to hold it.
void addTone(Samples& out, std::size_t startSample, const Tone& tone, bool wrap = false);

// Softens the waveform with a one-pole low-pass (`keep` in 0..1: how much of the
// previous output stays). With `circular`, the filter runs over the buffer twice
// so that its start follows on from its end.
void lowPass(Samples& samples, double keep, bool circular);

// Adds a quieter copy of the buffer `delay` samples later, wrapping around.
void addCircularEcho(Samples& samples, std::size_t delay, double gain);

// Fades the first and last `fadeSeconds` in from and out to silence and takes
// away the offset (the square voices' uneven duty leaves one), so the buffer
// averages zero and its first and last samples are exactly zero. A loop stays
// seamless: its end meets its start at zero.
void centreBetweenSilences(Samples& samples, double fadeSeconds);
