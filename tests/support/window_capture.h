// window_capture.h -- what the game last drew, as an image.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

/// Draws one frame with renderFrame and returns the window's pixels.
sf::Image renderAndCapture();

/// A solid-colour texture, so that drawn pixels can be checked exactly.
void makeSolidTexture(sf::Texture& texture, sf::Color colour);
