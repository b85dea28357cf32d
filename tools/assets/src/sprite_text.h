// The sprite text format: a picture drawn as characters, or composed of others.
//
// A sprite file starts with "size W H" and then lists drawing commands, run in
// order on a transparent canvas:
//   fill C                  every cell becomes palette character C
//   rows X Y ... end        the lines up to "end" are pasted with their top-left at (X, Y)
//   place NAME X Y [S]      sprite NAME pasted at (X, Y), each cell blown up to S x S
//   mirror NAME X Y         sprite NAME pasted left-right mirrored
//   tile NAME X Y W H       sprite NAME repeated over the rectangle, clipped at its edge
//   outline C               transparent cells touching a drawn cell (4 ways) become C
//   shadow C DX DY          the drawing, shifted by (DX, DY), painted in C behind itself
// '.' is transparent: pasting never overwrites a cell with it.
// Lines starting with '#' outside a rows block are comments.
#pragma once

#include <string>
#include <vector>

struct SpriteCommand {
    std::string name;               // "fill", "rows", "place", ...
    std::vector<std::string> words; // the arguments after the name
    std::vector<std::string> rows;  // the pasted lines of a rows block
    int line = 0;                   // where the command stands, for messages
};

struct SpriteSource {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<SpriteCommand> commands;
};

// Splits the file into commands and checks each one's argument count.
// Throws std::runtime_error with "path:line: reason" on malformed input.
SpriteSource parseSpriteText(const std::string& text, const std::string& path);

// Reads and parses a sprite file.
SpriteSource loadSpriteFile(const std::string& path);
