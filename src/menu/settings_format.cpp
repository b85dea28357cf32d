// settings_format.cpp -- the settings file's text: numbers one per line.
#include "menu/settings_format.h"

#include "levels/level_format.h"

std::vector<int> readSettingsLines(std::istream& in) {
    std::vector<int> values;
    std::string line;
    // The empty last line after a final newline is not read at all; a value
    // it would have supplied is 0 either way.
    while (std::getline(in, line))
        values.push_back(parseNumberField(line).value_or(0));
    return values;
}

std::string formatSettings(int music, int sound, int completed) {
    return std::to_string(music) + "\n" + std::to_string(sound) + "\n" + std::to_string(completed);
}
