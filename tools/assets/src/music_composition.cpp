// Turning the score into the looping music track.
#include "music_composition.h"

#include "sample_writing.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// 2^(n/12) for n = 0..11, written out so that no platform's pow() is involved.
constexpr double semitoneRatios[12] = {
    1.0,          1.0594630944, 1.1224620483, 1.1892071150, 1.2599210499, 1.3348398542,
    1.4142135624, 1.4983070769, 1.5874010520, 1.6817928305, 1.7817974363, 1.8877486254,
};

// Steps are a sixteenth note each. samplesPerStep is fractional, and total is the song's length in
// samples.
struct Timing {
    double samplesPerStep; // one sixteenth note
    std::size_t total;
};

// Each start is rounded from the step number itself rather than summed step by step, so rounding
// never builds up over the song.
std::size_t stepStart(const Timing& timing, long step) {
    return static_cast<std::size_t>(
        std::llround(static_cast<double>(step) * timing.samplesPerStep));
}

double stepSeconds(const Timing& timing, int steps) {
    return steps * timing.samplesPerStep / sampleRate;
}

void addLead(Samples& mix, const Timing& timing, const ScoreBar& bar, long barStep) {
    for (const ScoreNote& note : bar.lead) {
        // A negative MIDI number is a rest.
        if (note.midi < 0)
            continue;
        Tone tone;
        tone.wave = Wave::square;
        tone.duty = 0.25;
        tone.startFrequency = tone.endFrequency = noteFrequency(note.midi);
        // Slightly detached notes sound plucked, like an old sound chip.
        tone.seconds = stepSeconds(timing, note.steps) * 0.9;
        tone.attack = 0.006;
        tone.release = 0.04;
        tone.volume = 0.22;
        // Only notes of six sixteenths or more get vibrato.
        tone.warbleRate = note.steps >= 6 ? 5.5 : 0.0;
        tone.warbleDepth = 0.004;
        addTone(mix, stepStart(timing, barStep + note.startStep), tone, true);
    }
}

void addBass(Samples& mix, const Timing& timing, const Song& song, const ScoreBar& bar,
             long barStep) {
    // Each entry of bassFigure plays one eighth note (two steps) after the previous one. Its pitch
    // is an offset from the bar's root.
    for (std::size_t eighth = 0; eighth < song.bassFigure.size(); ++eighth) {
        Tone tone;
        tone.wave = Wave::triangle;
        tone.startFrequency = tone.endFrequency =
            noteFrequency(bar.bassRoot + song.bassFigure[eighth]);
        tone.seconds = stepSeconds(timing, 2) * 0.85;
        tone.attack = 0.004;
        tone.release = 0.03;
        tone.volume = 0.42;
        addTone(mix, stepStart(timing, barStep + 2 * static_cast<long>(eighth)), tone, true);
    }
}

Tone drumTone(char kind, std::uint32_t seed) {
    Tone tone;
    tone.attack = 0.001;
    tone.release = 0.01;
    tone.decayPower = 2;
    tone.noiseSeed = seed;
    // 'k' is a triangle falling from 160 to 45 Hz, and 's' is noise. Any other character falls
    // through to the short, quiet noise hit with the steeper decay.
    if (kind == 'k') {
        tone.wave = Wave::triangle;
        tone.startFrequency = 160.0;
        tone.endFrequency = 45.0;
        tone.seconds = 0.14;
        tone.volume = 0.55;
    } else if (kind == 's') {
        tone.wave = Wave::noise;
        tone.startFrequency = tone.endFrequency = 7000.0;
        tone.seconds = 0.12;
        tone.volume = 0.22;
    } else {
        tone.wave = Wave::noise;
        tone.startFrequency = tone.endFrequency = 22050.0;
        tone.seconds = 0.04;
        tone.volume = 0.08;
        tone.decayPower = 3;
    }
    return tone;
}

void addDrums(Samples& mix, const Timing& timing, const ScoreBar& bar, long barStep) {
    for (int step = 0; step < stepsPerBar; ++step) {
        // bar.drums holds one character per step, and '.' means silence.
        const char kind = bar.drums[static_cast<std::size_t>(step)];
        if (kind == '.')
            continue;
        // A different seed per hit keeps the noise from sounding like a loop.
        const auto seed = static_cast<std::uint32_t>(barStep + step) * 2654435761u + 1u;
        addTone(mix, stepStart(timing, barStep + step), drumTone(kind, seed), true);
    }
}

} // namespace

double noteFrequency(int midi) {
    const int fromA4 = midi - 69;
    // Octaves rounds toward minus infinity, so the table index stays in 0 to 11. For midi 60,
    // fromA4 is -9, octaves is -1 and the index is 3. That gives 440 × 1.1892 = 523.25, halved
    // once to 261.63 Hz.
    const int octaves = fromA4 >= 0 ? fromA4 / 12 : -((-fromA4 + 11) / 12);
    double frequency = 440.0 * semitoneRatios[fromA4 - octaves * 12];
    for (int i = 0; i < octaves; ++i)
        frequency *= 2.0;
    for (int i = 0; i > octaves; --i)
        frequency /= 2.0;
    return frequency;
}

Samples performSong(const Song& song) {
    Timing timing;
    // A quarter beat is four steps. At 120 beats per minute, a step lasts 60 / 480 = 0.125 s.
    timing.samplesPerStep = sampleRate * 60.0 / (song.beatsPerMinute * 4.0);
    const long totalSteps = static_cast<long>(song.bars.size()) * stepsPerBar;
    timing.total = stepStart(timing, totalSteps);
    // So fast a tempo that the whole song rounds to nothing leaves no track to loop.
    if (timing.total == 0)
        throw std::runtime_error(song.tempoLine + ": tempo " +
                                 std::to_string(static_cast<long long>(song.beatsPerMinute)) +
                                 " leaves a track of no samples");

    // The lead is kept apart so that the echo below touches only the lead, not the bass and drums.
    Samples lead(timing.total, 0.0);
    Samples rhythm(timing.total, 0.0);
    for (std::size_t index = 0; index < song.bars.size(); ++index) {
        const long barStep = static_cast<long>(index) * stepsPerBar;
        addLead(lead, timing, song.bars[index], barStep);
        addBass(rhythm, timing, song, song.bars[index], barStep);
        addDrums(rhythm, timing, song.bars[index], barStep);
    }
    // A dotted-eighth echo fills out the single lead voice.
    addCircularEcho(lead, stepStart(timing, 3), 0.3);
    Samples mix(timing.total);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = lead[i] + rhythm[i];
    lowPass(mix, 0.25, true);
    return mix;
}

void writeMusic(const std::string& scorePath, const std::string& dataDir) {
    // The score is performed, centred between silences with edgeFade, levelled, and then saved as
    // audio/gameMusic.wav under dataDir.
    Samples mix = performSong(loadScore(scorePath));
    centreBetweenSilences(mix, edgeFade);
    levelMix(mix, 0.28, 0.85);
    saveWav(mix, dataDir + "/audio/gameMusic.wav");
}
