// Recipes of the five sound effects, built from the chip voices.
#include "sound_effects.h"

#include "sample_writing.h"

namespace {

// Every effect is levelled to the same loudness so that no one of them jumps
// out at a given volume setting; the peak stays a little under full scale.
// The fall's thud reaches that peak first, so the others aim a little lower
// to stay near it.
constexpr double effectRms = 0.38;
constexpr double effectPeak = 0.89;

Tone noiseBurst(double seconds, double rate, double volume, std::uint32_t seed) {
    Tone tone;
    tone.wave = Wave::noise;
    tone.startFrequency = rate;
    tone.endFrequency = rate;
    tone.seconds = seconds;
    tone.attack = 0.002;
    tone.release = 0.01;
    tone.decayPower = 3;
    tone.volume = volume;
    tone.noiseSeed = seed;
    return tone;
}

Tone glide(Wave wave, double from, double to, double seconds, double volume) {
    Tone tone;
    tone.wave = wave;
    tone.startFrequency = from;
    tone.endFrequency = to;
    tone.seconds = seconds;
    tone.volume = volume;
    return tone;
}

} // namespace

// A soft tick: a short burst of dull noise over a low knock. It plays on every
// step, so it must stay short (under a step of 10 frames) and unobtrusive.
Samples makeWalkSound() {
    Samples mix;
    addTone(mix, 0, noiseBurst(0.07, 5000.0, 0.5, 0x51A7u));
    Tone knock = glide(Wave::triangle, 220.0, 90.0, 0.08, 0.7);
    knock.attack = 0.003;
    knock.decayPower = 2;
    addTone(mix, 0, knock);
    lowPass(mix, 0.55, false);
    return mix;
}

// A whistle sliding down while the hero drops, then a thud on landing.
Samples makeFallSound() {
    Samples mix;
    Tone whistle = glide(Wave::square, 1400.0, 180.0, 0.5, 0.35);
    whistle.duty = 0.25;
    whistle.release = 0.05;
    addTone(mix, 0, whistle);
    Tone thud = glide(Wave::triangle, 120.0, 40.0, 0.25, 0.9);
    thud.attack = 0.002;
    thud.decayPower = 2;
    addTone(mix, samplesFor(0.48), thud);
    addTone(mix, samplesFor(0.48), noiseBurst(0.15, 1800.0, 0.5, 0x7E11u));
    lowPass(mix, 0.35, false);
    return mix;
}

// A rising major arpeggio, A C# E A, with a triangle an octave below: a floor won.
Samples makeLevelUpSound() {
    const double notes[4] = {440.0, 554.37, 659.26, 880.0};
    Samples mix;
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const double seconds = last ? 0.35 : 0.1;
        Tone lead = glide(Wave::square, notes[i], notes[i], seconds, 0.3);
        lead.release = last ? 0.2 : 0.015;
        Tone under = glide(Wave::triangle, notes[i] / 2.0, notes[i] / 2.0, seconds, 0.35);
        under.release = lead.release;
        addTone(mix, samplesFor(0.09 * i), lead);
        addTone(mix, samplesFor(0.09 * i), under);
    }
    lowPass(mix, 0.3, false);
    return mix;
}

// A fast warble sweeping up, with a shimmer of bright noise at the top.
Samples makeTeleportSound() {
    Samples mix;
    Tone sweep = glide(Wave::square, 250.0, 1600.0, 0.4, 0.35);
    sweep.duty = 0.25;
    sweep.warbleRate = 28.0;
    sweep.warbleDepth = 0.18;
    sweep.release = 0.08;
    addTone(mix, 0, sweep);
    Tone shimmer = noiseBurst(0.2, 11000.0, 0.12, 0x7E1Eu);
    shimmer.attack = 0.05;
    shimmer.decayPower = 1;
    addTone(mix, samplesFor(0.2), shimmer);
    lowPass(mix, 0.3, false);
    return mix;
}

// A crisp blip: a short high square that drops a fifth.
Samples makeClickSound() {
    Samples mix;
    Tone blip = glide(Wave::square, 1320.0, 880.0, 0.045, 0.5);
    blip.attack = 0.001;
    blip.release = 0.01;
    blip.decayPower = 1;
    addTone(mix, 0, blip);
    lowPass(mix, 0.2, false);
    return mix;
}

void writeSoundEffects(const std::string& dataDir) {
    const struct {
        const char* file;
        Samples (*make)();
    } effects[] = {
        {"walk.wav", makeWalkSound},       {"fall.wav", makeFallSound},
        {"levelUp.wav", makeLevelUpSound}, {"teleport.wav", makeTeleportSound},
        {"click.wav", makeClickSound},
    };
    for (const auto& effect : effects) {
        Samples mix = effect.make();
        centreBetweenSilences(mix, edgeFade);
        levelMix(mix, effectRms, effectPeak);
        saveWav(mix, dataDir + "/audio/" + effect.file);
    }
}
