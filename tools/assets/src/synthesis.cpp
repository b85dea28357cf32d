// The chip voices and the few effects applied to whole buffers.
#include "synthesis.h"

#include <algorithm>
#include <cmath>

namespace {

// xorshift32: small, and the same numbers on every platform.
std::uint32_t nextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

double randomLevel(std::uint32_t& state) {
    return static_cast<double>(nextRandom(state) % 65536u) / 32768.0 - 1.0;
}

// A triangle that starts at 0 and rises, so a tone starts without a step.
double triangleAt(double phase) {
    if (phase < 0.25)
        return 4.0 * phase;
    if (phase < 0.75)
        return 2.0 - 4.0 * phase;
    return 4.0 * phase - 4.0;
}

// A pulse of the given duty, shifted to average zero over a period: an uneven
// duty would otherwise carry an offset that swells and fades with the
// envelope, a thump rather than a tone.
double squareAt(double phase, double duty) {
    return (phase < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0);
}

double integerPower(double base, int power) {
    double result = 1.0;
    for (int i = 0; i < power; ++i)
        result *= base;
    return result;
}

// The loudness of the tone at `time` seconds: attack, optional decay, release.
double envelopeAt(const Tone& tone, double time) {
    double level = 1.0;
    if (tone.attack > 0.0 && time < tone.attack)
        level = time / tone.attack;
    const double untilEnd = tone.seconds - time;
    if (tone.release > 0.0 && untilEnd < tone.release)
        level *= untilEnd / tone.release;
    if (tone.decayPower > 0)
        level *= integerPower(1.0 - time / tone.seconds, tone.decayPower);
    return level;
}

double frequencyAt(const Tone& tone, double time) {
    const double progress = time / tone.seconds;
    double frequency = tone.startFrequency + (tone.endFrequency - tone.startFrequency) * progress;
    if (tone.warbleRate > 0.0) {
        const double lfoPhase = time * tone.warbleRate - std::floor(time * tone.warbleRate);
        frequency *= 1.0 + tone.warbleDepth * triangleAt(lfoPhase);
    }
    return frequency;
}

} // namespace

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

void addTone(Samples& out, std::size_t startSample, const Tone& tone, bool wrap) {
    const std::size_t count = samplesFor(tone.seconds);
    if (!wrap && out.size() < startSample + count)
        out.resize(startSample + count, 0.0);
    std::uint32_t noiseState = tone.noiseSeed == 0 ? 1u : tone.noiseSeed;
    double noiseValue = randomLevel(noiseState);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        double value = 0.0;
        if (tone.wave == Wave::square)
            value = squareAt(phase, tone.duty);
        else if (tone.wave == Wave::triangle)
            value = triangleAt(phase);
        else
            value = noiseValue;
        const std::size_t at = wrap ? (startSample + i) % out.size() : startSample + i;
        out[at] += value * envelopeAt(tone, time) * tone.volume;
        phase += frequencyAt(tone, time) / sampleRate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            noiseValue = randomLevel(noiseState);
        }
    }
}

void lowPass(Samples& samples, double keep, bool circular) {
    double state = 0.0;
    const int passes = circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        Samples filtered(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            state = keep * state + (1.0 - keep) * samples[i];
            filtered[i] = state;
        }
        if (pass == passes - 1)
            samples = filtered;
    }
}

namespace {

// How far the buffer is faded in at sample `i`: 0 at both ends, 1 in between,
// with a smooth S-curve (3t^2 - 2t^3) over `fade` samples at each end.
double fadeWeight(std::size_t i, std::size_t size, std::size_t fade) {
    const std::size_t fromEdge = std::min(i, size - 1 - i);
    if (fromEdge >= fade)
        return 1.0;
    const double t = static_cast<double>(fromEdge) / static_cast<double>(fade);
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

void centreBetweenSilences(Samples& samples, double fadeSeconds) {
    if (samples.size() < 2)
        return;
    const std::size_t fade = std::max<std::size_t>(1, samplesFor(fadeSeconds));
    Samples weights(samples.size());
    double weightSum = 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        weights[i] = fadeWeight(i, samples.size(), fade);
        samples[i] *= weights[i];
        weightSum += weights[i];
        sum += samples[i];
    }
    // The offset is taken away under the same fade, so the ends stay at zero
    // and the mean comes out at exactly zero.
    const double offset = sum / weightSum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] -= offset * weights[i];
}

void addCircularEcho(Samples& samples, std::size_t delay, double gain) {
    const Samples dry = samples;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[(i + delay) % samples.size()] += dry[i] * gain;
}
