// assets_test.cpp -- loading the pictures, with the checkerboard standing in for bad ones.
#include "shell/assets.h"

#include "support/game_state_reset.h"
#include "support/scratch_dir.h"

namespace {

// The fallback is 2x2 with white on the diagonal and black off it.
void expectCheckerboard(const sf::Texture& texture) {
    ASSERT_EQ(texture.getSize(), sf::Vector2u(2, 2));
    const sf::Image image = texture.copyToImage();
    EXPECT_EQ(image.getPixel(0, 0), sf::Color(255, 255, 255, 255));
    EXPECT_EQ(image.getPixel(1, 0), sf::Color(0, 0, 0, 255));
    EXPECT_EQ(image.getPixel(0, 1), sf::Color(0, 0, 0, 255));
    EXPECT_EQ(image.getPixel(1, 1), sf::Color(255, 255, 255, 255));
}

// Text that is not a picture, an empty file and a missing file all give the checkerboard, while a
// real 16x16 PNG loads with its own pixels.
TEST(AssetsTest, MissingAndUndecodablePicturesBecomeTheCheckerboard) {
    ScratchDir dir;
    dir.write("data/textures/tiles/floor.png", "this is not a picture");
    dir.write("data/textures/tiles/hole.png", ""); // empty file
    sf::Image wall;
    wall.create(16, 16, sf::Color(90, 90, 110));
    // The folder is made before saving, in case sf::Image::saveToFile does not create it.
    std::filesystem::create_directories("data/textures/tiles");
    ASSERT_TRUE(wall.saveToFile("data/textures/tiles/wall.png"));

    loadAssets();
    expectCheckerboard(floorTexture);
    expectCheckerboard(holeTexture);
    expectCheckerboard(ladderTexture); // no file at all
    expectCheckerboard(playerFall1Texture);
    EXPECT_EQ(wallTexture.getSize(), sf::Vector2u(16, 16));
    EXPECT_EQ(wallTexture.copyToImage().getPixel(5, 5), sf::Color(90, 90, 110));
    // The rest is left empty, and the game goes on without it.
    EXPECT_EQ(iconImage.getSize(), sf::Vector2u(0, 0));
    EXPECT_EQ(walkBuffer.getSampleCount(), 0u);
}

// makeFallbackTexture overwrites a texture that already holds an 8x8 image, turning it into the
// 2x2 checkerboard with smoothing off.
TEST(AssetsTest, FallbackReplacesAnEarlierPicture) {
    sf::Texture texture;
    sf::Image big;
    big.create(8, 8, sf::Color::Red);
    texture.loadFromImage(big);
    makeFallbackTexture(texture);
    expectCheckerboard(texture);
    EXPECT_FALSE(texture.isSmooth());
}

} // namespace
