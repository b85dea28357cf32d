// The shared palette: which colour each sprite character stands for.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <map>
#include <string>

// The transparent character; it is never listed in the palette file.
constexpr char transparentCell = '.';

using Palette = std::map<char, sf::Color>;

// Reads lines "<char> #rrggbb <words>"; '#' lines and blank lines are comments.
// Throws std::runtime_error naming the line on any malformed entry.
Palette loadPalette(const std::string& path);

// Parses "#rrggbb" into an opaque colour; throws std::runtime_error otherwise.
sf::Color parseHexColour(const std::string& text);
