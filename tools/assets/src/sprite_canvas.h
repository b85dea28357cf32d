// Running sprite commands: a grid of palette characters, composed from sprites.
#pragma once

#include "palette.h"

#include <string>
#include <vector>

struct CharCanvas {
    int width = 0;
    int height = 0;
    std::string cells; // row by row, '.' where nothing is drawn

    char at(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

// Draws sprite NAME from "<spriteDir>/NAME.txt", composing the sprites it places.
// Every drawn character must be in the palette. Throws std::runtime_error on a
// malformed file, an unknown character, a row that leaves the canvas or a
// sprite that places itself.
CharCanvas drawSprite(const std::string& name, const std::string& spriteDir,
                      const Palette& palette);
