// assets.h -- loading every picture, the font, the sounds and the music once.
#pragma once

#include <SFML/Graphics/Texture.hpp>

/// Loads the icon, the font, the 29 textures, the five sound buffers and opens
/// the music, all from data/. A picture that fails becomes the checkerboard.
void loadAssets();

/// Makes `texture` the 2x2 black-and-white checkerboard that stands in for a
/// picture that could not be loaded.
void makeFallbackTexture(sf::Texture& texture);
