// music_fuzz.cpp -- libFuzzer target: any bytes as the music score. A score
// that parses is also performed when it is short enough to render quickly.
#include "music_composition.h"
#include "music_score.h"

#include "fuzz_check.h"
#include <cmath>

#include <cstdint>
#include <stdexcept>

namespace {

// Every bar the parser accepts is whole: eight eighths of lead and sixteen
// drum steps.
void checkBars(const Song& song) {
    for (const ScoreBar& bar : song.bars) {
        int steps = 0;
        for (const ScoreNote& note : bar.lead) {
            require(note.startStep == steps && note.steps > 0);
            steps += note.steps;
        }
        require(steps == stepsPerBar);
        require(bar.drums.size() == static_cast<std::size_t>(stepsPerBar));
    }
}

// Seconds of music the song lasts: four beats a bar.
double songSeconds(const Song& song) {
    return static_cast<double>(song.bars.size()) * 4.0 * 60.0 / song.beatsPerMinute;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const Song song = parseScore(text, "music.txt");
        checkBars(song);
        // Long songs only cost time, not coverage: the shipped one lasts a
        // few minutes, a fuzzed one is played when it lasts under ten seconds.
        if (songSeconds(song) <= 10.0) {
            const Samples mix = performSong(song);
            for (double sample : mix)
                require(std::isfinite(sample));
        }
    } catch (const std::runtime_error&) {
        // the tool reports it and stops
    }
    return 0;
}
