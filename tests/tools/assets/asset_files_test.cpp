// Checks the committed assets: every file the game loads decodes in SFML, the
// pictures keep to their sizes and the palette, the title can be tinted, the
// font fits the options panel, and the sounds and music start, end and loop
// without clicks.
#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string sourceDir = VELMORA_SOURCE_DIR;
const std::string dataDir = sourceDir + "/data/";

struct PictureSpec {
    const char* path;
    unsigned width;
    unsigned height;
};

// The 29 textures of the asset table and their sizes: one cell is 16 pixels.
const PictureSpec pictures[] = {
    {"textures/tiles/floor.png", 16, 16},
    {"textures/tiles/ladder.png", 16, 16},
    {"textures/tiles/wall.png", 16, 16},
    {"textures/tiles/hole.png", 16, 16},
    {"textures/tiles/spikeDown.png", 16, 16},
    {"textures/tiles/spikeUp.png", 16, 16},
    {"textures/tiles/teleport.png", 16, 16},
    {"textures/tiles/pushable.png", 16, 16},
    {"textures/menu/menuTitle.png", 160, 64},
    {"textures/menu/menuBackground.png", 160, 160},
    {"textures/menu/backArrow.png", 16, 16},
    {"textures/player/playerUp0.png", 16, 16},
    {"textures/player/playerUp1.png", 16, 16},
    {"textures/player/playerUp2.png", 16, 16},
    {"textures/player/playerLeft0.png", 16, 16},
    {"textures/player/playerLeft1.png", 16, 16},
    {"textures/player/playerLeft2.png", 16, 16},
    {"textures/player/playerDown0.png", 16, 16},
    {"textures/player/playerDown1.png", 16, 16},
    {"textures/player/playerDown2.png", 16, 16},
    {"textures/player/playerRight0.png", 16, 16},
    {"textures/player/playerRight1.png", 16, 16},
    {"textures/player/playerRight2.png", 16, 16},
    {"textures/animation/teleport0.png", 16, 16},
    {"textures/animation/teleport1.png", 16, 16},
    {"textures/animation/pushableFall0.png", 16, 16},
    {"textures/animation/pushableFall1.png", 16, 16},
    {"textures/player/playerFall0.png", 16, 16},
    {"textures/player/playerFall1.png", 16, 16},
};

const char* const soundEffects[] = {"audio/walk.wav", "audio/fall.wav", "audio/levelUp.wav",
                                    "audio/teleport.wav", "audio/click.wav"};

std::vector<sf::Int16> readSamples(const std::string& path, sf::InputSoundFile& file) {
    EXPECT_TRUE(file.openFromFile(path)) << path;
    std::vector<sf::Int16> samples(static_cast<std::size_t>(file.getSampleCount()));
    if (!samples.empty())
        samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    return samples;
}

int peakOf(const std::vector<sf::Int16>& samples) {
    int peak = 0;
    for (sf::Int16 value : samples)
        peak = std::max(peak, std::abs(static_cast<int>(value)));
    return peak;
}

// Loudness while the sound sounds: silence and faint tails are left out.
double soundingRms(const std::vector<sf::Int16>& samples) {
    const int floor = peakOf(samples) / 50;
    double sum = 0.0;
    std::size_t count = 0;
    for (sf::Int16 value : samples) {
        if (std::abs(static_cast<int>(value)) > floor) {
            sum += static_cast<double>(value) * value;
            ++count;
        }
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

int largestStepWithin(const std::vector<sf::Int16>& samples, std::size_t first, std::size_t last) {
    int largest = 0;
    for (std::size_t i = first; i + 1 <= last; ++i)
        largest = std::max(largest, std::abs(samples[i + 1] - samples[i]));
    return largest;
}

std::vector<sf::Color> paletteColours() {
    std::ifstream file(sourceDir + "/tools/assets/palette.txt");
    std::vector<sf::Color> colours;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string key;
        std::string hex;
        if (!(words >> key >> hex) || key[0] == '#' || hex.size() != 7)
            continue;
        const auto value = std::stoul(hex.substr(1), nullptr, 16);
        colours.emplace_back(static_cast<sf::Uint8>(value >> 16),
                             static_cast<sf::Uint8>(value >> 8), static_cast<sf::Uint8>(value));
    }
    return colours;
}

TEST(AssetFiles, EveryPictureLoadsAsATextureOfItsSize) {
    for (const PictureSpec& picture : pictures) {
        sf::Texture texture;
        ASSERT_TRUE(texture.loadFromFile(dataDir + picture.path)) << picture.path;
        EXPECT_EQ(texture.getSize(), sf::Vector2u(picture.width, picture.height)) << picture.path;
    }
    sf::Image icon;
    ASSERT_TRUE(icon.loadFromFile(dataDir + "textures/menu/gameIcon.png"));
    EXPECT_EQ(icon.getSize(), sf::Vector2u(32, 32));
}

TEST(AssetFiles, PicturesUseOnlyThePaletteAndHardEdges) {
    const std::vector<sf::Color> palette = paletteColours();
    ASSERT_GE(palette.size(), 12u);
    std::vector<std::string> paths = {"textures/menu/gameIcon.png"};
    for (const PictureSpec& picture : pictures)
        paths.push_back(picture.path);
    for (const std::string& path : paths) {
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(dataDir + path)) << path;
        for (unsigned y = 0; y < image.getSize().y; ++y) {
            for (unsigned x = 0; x < image.getSize().x; ++x) {
                const sf::Color pixel = image.getPixel(x, y);
                ASSERT_TRUE(pixel.a == 0 || pixel.a == 255) << path << " at " << x << "," << y;
                if (pixel.a == 255) {
                    ASSERT_NE(std::find(palette.begin(), palette.end(), pixel), palette.end())
                        << path << " at " << x << "," << y << " leaves the palette";
                }
            }
        }
    }
}

// The game multiplies the title by red and later by yellow, so it must be drawn
// in greys (a coloured pixel would come out black or muddy) and have white in it.
TEST(AssetFiles, TitleIsGreyAndWhiteSoThatItsTintReads) {
    sf::Image title;
    ASSERT_TRUE(title.loadFromFile(dataDir + "textures/menu/menuTitle.png"));
    int brightPixels = 0;
    for (unsigned y = 0; y < title.getSize().y; ++y) {
        for (unsigned x = 0; x < title.getSize().x; ++x) {
            const sf::Color pixel = title.getPixel(x, y);
            if (pixel.a == 0)
                continue;
            const int high = std::max({pixel.r, pixel.g, pixel.b});
            const int low = std::min({pixel.r, pixel.g, pixel.b});
            ASSERT_LE(high - low, 32) << "coloured title pixel at " << x << "," << y;
            brightPixels += pixel.r >= 200 ? 1 : 0;
        }
    }
    EXPECT_GT(brightPixels, 500);
}

// At 400 x 400 a cell is 40 pixels: the options panel's inside is 312 pixels
// wide and a button's 232; texts are 0.5 and 1.2 cells high.
TEST(AssetFiles, FontLoadsAndTheWidestTextsFitTheirBoxes) {
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(dataDir + "fonts/PixeloidSans.ttf"));
    const sf::Text volume("Sound Effects - 100", font, 20);
    EXPECT_GT(volume.getLocalBounds().width, 100.f);
    EXPECT_LT(volume.getLocalBounds().width, 312.f - 2 * 20.f);
    const sf::Text options("OPTIONS", font, 48);
    EXPECT_LT(options.getLocalBounds().width, 232.f - 2 * 10.f);
    EXPECT_LT(options.getLocalBounds().height, 72.f);
    EXPECT_TRUE(std::filesystem::exists(dataDir + "fonts/LICENSE.txt"));
}

TEST(AssetFiles, SoundsAreMonoClipsThatStartAndEndInSilence) {
    std::vector<double> loudness;
    for (const char* path : soundEffects) {
        sf::SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromFile(dataDir + path)) << path;
        sf::InputSoundFile file;
        const std::vector<sf::Int16> samples = readSamples(dataDir + path, file);
        ASSERT_GT(samples.size(), 200u) << path;
        EXPECT_EQ(file.getChannelCount(), 1u) << path;
        EXPECT_EQ(file.getSampleRate(), 22050u) << path;
        // Envelopes open from and close to nothing: the first and last two
        // milliseconds stay quiet, so nothing clicks when a sound starts or stops.
        const std::size_t edge = 44;
        const std::vector<sf::Int16> head(samples.begin(), samples.begin() + edge);
        const std::vector<sf::Int16> tail(samples.end() - edge, samples.end());
        EXPECT_LE(std::abs(samples.front()), 200) << path;
        EXPECT_LE(std::abs(samples.back()), 200) << path;
        EXPECT_LE(peakOf(tail), 3000) << path;
        EXPECT_LE(largestStepWithin(head, 0, 1), 2000) << path;
        const int peak = peakOf(samples);
        EXPECT_LT(peak, 32000) << path << " clips";
        EXPECT_GT(peak, 16000) << path << " is too quiet";
        loudness.push_back(soundingRms(samples));
    }
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*loudest / *quietest, 2.0) << "the effects differ too much in loudness";
}

TEST(AssetFiles, WalkSoundIsShorterThanAStep) {
    sf::SoundBuffer walk;
    ASSERT_TRUE(walk.loadFromFile(dataDir + "audio/walk.wav"));
    EXPECT_LT(walk.getDuration(), sf::seconds(0.15f));
}

// The music loops forever, so its last sample is followed by its first: the
// step across that seam must be no larger than the steps inside the track.
TEST(AssetFiles, MusicStreamsForOverAMinuteAndLoopsWithoutAJump) {
    sf::Music music;
    ASSERT_TRUE(music.openFromFile(dataDir + "audio/gameMusic.wav"));
    EXPECT_GT(music.getDuration(), sf::seconds(60.f));
    EXPECT_EQ(music.getChannelCount(), 1u);
    EXPECT_LT(std::filesystem::file_size(dataDir + "audio/gameMusic.wav"), 6u * 1024 * 1024);

    sf::InputSoundFile file;
    const std::vector<sf::Int16> samples = readSamples(dataDir + "audio/gameMusic.wav", file);
    ASSERT_GT(samples.size(), 22050u * 60);
    std::vector<int> steps;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        steps.push_back(std::abs(samples[i + 1] - samples[i]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int usualLargeStep = steps[steps.size() * 99 / 100];
    const int seam = std::abs(samples.front() - samples.back());
    EXPECT_LE(seam, usualLargeStep);
    // And the track is not silent at the seam merely to hide it: the music plays on through it.
    const std::vector<sf::Int16> aroundEnd(samples.end() - 2205, samples.end());
    EXPECT_GT(peakOf(aroundEnd), 1000);
    EXPECT_LT(peakOf(samples), 32000);
}

// Every sound and the music sit centred on silence: an offset wastes
// headroom and makes a thump when a sound starts or stops, as does a first or
// last sample away from zero. Full scale is 32768.
TEST(AssetFiles, EverySoundIsCentredStartsAndEndsAtSilenceAndNeverClips) {
    std::vector<const char*> paths(std::begin(soundEffects), std::end(soundEffects));
    paths.push_back("audio/gameMusic.wav");
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        sf::InputSoundFile file;
        const std::vector<sf::Int16> samples = readSamples(dataDir + path, file);
        ASSERT_FALSE(samples.empty());
        double sum = 0.0;
        for (sf::Int16 value : samples)
            sum += value;
        const double mean = sum / static_cast<double>(samples.size());
        EXPECT_LE(std::fabs(mean), 0.005 * 32768) << "mean " << mean;
        EXPECT_LE(std::abs(samples.front()), 0.01 * 32768) << "first sample";
        EXPECT_LE(std::abs(samples.back()), 0.01 * 32768) << "last sample";
        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GT(*lowest, -32768) << "clips";
        EXPECT_LT(*highest, 32767) << "clips";
    }
}

} // namespace
