// assets.cpp -- the asset table: which file fills which variable.
#include "shell/assets.h"

#include "shell/game_state.h"

#include <cstdint>
#include <utility>

// Called by loadAssets for each texture whose file fails to load. The result replaces whatever the
// texture held, so a partly failed load still ends as the checkerboard.
void makeFallbackTexture(sf::Texture& texture) {
    // White at the top-left and bottom-right, black at the other two corners.
    const std::uint8_t pixels[16] = {255, 255, 255, 255, 0,   0,   0,   255,
                                     0,   0,   0,   255, 255, 255, 255, 255};
    sf::Image image;
    // create reads width times height four-byte pixels from the array, so the 16 bytes must stay
    // matched to the 2 by 2 size; changing either means changing the other.
    image.create(2, 2, pixels);
    texture.loadFromImage(image);
}

namespace {

// Each row pairs a global defined in game_state.cpp with the file that fills it, 29 rows in all.
// Adding a texture takes both a new global and a row here, or it is never loaded.
const std::pair<sf::Texture*, const char*> textureFiles[] = {
    {&floorTexture, "data/textures/tiles/floor.png"},
    {&ladderTexture, "data/textures/tiles/ladder.png"},
    {&wallTexture, "data/textures/tiles/wall.png"},
    {&holeTexture, "data/textures/tiles/hole.png"},
    {&spikeDownTexture, "data/textures/tiles/spikeDown.png"},
    {&spikeUpTexture, "data/textures/tiles/spikeUp.png"},
    {&teleportTexture, "data/textures/tiles/teleport.png"},
    {&pushableTexture, "data/textures/tiles/pushable.png"},
    {&menuTitleTexture, "data/textures/menu/menuTitle.png"},
    {&menuBackgroundTexture, "data/textures/menu/menuBackground.png"},
    {&backArrowTexture, "data/textures/menu/backArrow.png"},
    {&playerUp0Texture, "data/textures/player/playerUp0.png"},
    {&playerUp1Texture, "data/textures/player/playerUp1.png"},
    {&playerUp2Texture, "data/textures/player/playerUp2.png"},
    {&playerLeft0Texture, "data/textures/player/playerLeft0.png"},
    {&playerLeft1Texture, "data/textures/player/playerLeft1.png"},
    {&playerLeft2Texture, "data/textures/player/playerLeft2.png"},
    {&playerDown0Texture, "data/textures/player/playerDown0.png"},
    {&playerDown1Texture, "data/textures/player/playerDown1.png"},
    {&playerDown2Texture, "data/textures/player/playerDown2.png"},
    {&playerRight0Texture, "data/textures/player/playerRight0.png"},
    {&playerRight1Texture, "data/textures/player/playerRight1.png"},
    {&playerRight2Texture, "data/textures/player/playerRight2.png"},
    {&teleport0Texture, "data/textures/animation/teleport0.png"},
    {&teleport1Texture, "data/textures/animation/teleport1.png"},
    {&pushableFall0Texture, "data/textures/animation/pushableFall0.png"},
    {&pushableFall1Texture, "data/textures/animation/pushableFall1.png"},
    {&playerFall0Texture, "data/textures/player/playerFall0.png"},
    {&playerFall1Texture, "data/textures/player/playerFall1.png"},
};

// Only the buffers are filled here; the sounds that play them are separate globals.
const std::pair<sf::SoundBuffer*, const char*> soundFiles[] = {
    {&walkBuffer, "data/audio/walk.wav"},       {&fallBuffer, "data/audio/fall.wav"},
    {&levelUpBuffer, "data/audio/levelUp.wav"}, {&teleportBuffer, "data/audio/teleport.wav"},
    {&clickBuffer, "data/audio/click.wav"},
};

} // namespace

void loadAssets() {
    // Only the pictures get a stand-in; a missing icon, font, sound or music
    // leaves its variable empty and the game goes on without it.
    iconImage.loadFromFile("data/textures/menu/gameIcon.png");
    gameFont.loadFromFile("data/fonts/PixeloidSans.ttf");
    // On failure the checkerboard is swapped in, so a tile whose file is missing is still drawn as
    // something visible.
    for (const auto& [texture, path] : textureFiles)
        if (!texture->loadFromFile(path))
            makeFallbackTexture(*texture);
    for (const auto& [buffer, path] : soundFiles)
        buffer->loadFromFile(path);
    // openFromFile only opens the stream, and the music is read while it plays, so the file must
    // still be there while the game runs.
    gameMusic.openFromFile("data/audio/gameMusic.wav");
}
