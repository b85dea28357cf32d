// Reading the palette file.
#include "palette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

int hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    throw std::runtime_error("not a hex digit");
}

// Reads two digits, high one first: "ff" gives 15 * 16 + 15 = 255. The length check in
// parseHexColour keeps both indices in range.
int hexByte(const std::string& text, std::size_t at) {
    return hexDigitValue(text[at]) * 16 + hexDigitValue(text[at + 1]);
}

// Leading spaces, tabs and carriage returns are skipped before looking for '#', so indented
// comments and lines of only whitespace count as well.
bool isCommentOrBlank(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

} // namespace

sf::Color parseHexColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#')
        throw std::runtime_error("colour is not #rrggbb: " + text);
    const auto red = static_cast<sf::Uint8>(hexByte(text, 1));
    const auto green = static_cast<sf::Uint8>(hexByte(text, 3));
    const auto blue = static_cast<sf::Uint8>(hexByte(text, 5));
    return sf::Color(red, green, blue);
}

Palette loadPalette(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot open palette " + path);
    Palette palette;
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (isCommentOrBlank(line))
            continue;
        std::istringstream words(line);
        std::string key;
        std::string colour;
        // Words after the colour are ignored. A line with a key but no colour leaves colour empty,
        // which parseHexColour rejects.
        words >> key >> colour;
        const std::string where = path + ":" + std::to_string(lineNumber);
        // Because the transparent character is refused here, no palette ever holds '.'.
        if (key.size() != 1 || key[0] == transparentCell)
            throw std::runtime_error(where + ": palette key must be one character other than '.'");
        if (palette.count(key[0]) != 0)
            throw std::runtime_error(where + ": palette key listed twice");
        palette[key[0]] = parseHexColour(colour);
    }
    return palette;
}
