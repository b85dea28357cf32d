// Writing pictures: sprite canvases turned into PNG files under the data folder.
#pragma once

#include "palette.h"
#include "sprite_canvas.h"

#include <SFML/Graphics/Image.hpp>

#include <string>

// Colours a canvas with the palette; '.' becomes fully transparent black.
sf::Image canvasToImage(const CharCanvas& canvas, const Palette& palette);

// Reads the picture list (lines "<sprite name> <path under the data folder>")
// and writes every listed sprite as a PNG. Throws std::runtime_error on failure.
void writePictures(const std::string& listPath, const std::string& spriteDir,
                   const Palette& palette, const std::string& dataDir);
