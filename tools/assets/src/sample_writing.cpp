// Levelling mixes and saving them as WAV files.
#include "sample_writing.h"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

// Silence and release tails are left out of the loudness, so a short blip is
// as loud as a long whistle while it sounds.
constexpr double whisper = 0.02;

double peakOf(const Samples& samples) {
    double peak = 0.0;
    for (double value : samples)
        peak = std::max(peak, std::fabs(value));
    return peak;
}

double soundingRms(const Samples& samples, double peak) {
    double sum = 0.0;
    std::size_t count = 0;
    for (double value : samples) {
        if (std::fabs(value) > whisper * peak) {
            sum += value * value;
            ++count;
        }
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

} // namespace

void levelMix(Samples& samples, double targetRms, double maxPeak) {
    const double peak = peakOf(samples);
    if (peak <= 0.0)
        return;
    const double rms = soundingRms(samples, peak);
    const double gain = std::min(targetRms / rms, maxPeak / peak);
    for (double& value : samples)
        value *= gain;
}

std::vector<sf::Int16> toPcm16(const Samples& samples) {
    std::vector<sf::Int16> pcm;
    pcm.reserve(samples.size());
    for (double value : samples) {
        const double clipped = std::clamp(value, -1.0, 1.0);
        pcm.push_back(static_cast<sf::Int16>(std::lround(clipped * 32767.0)));
    }
    return pcm;
}

void saveWav(const Samples& samples, const std::string& path) {
    const std::vector<sf::Int16> pcm = toPcm16(samples);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Written through the sound file writer rather than sf::SoundBuffer, which
    // would need an audio device that a build machine may not have.
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, 1))
        throw std::runtime_error("cannot write " + path);
    file.write(pcm.data(), pcm.size());
}
