// settings.cpp -- reading and safely rewriting data/save/configuration.txt.
#include "menu/settings.h"

#include "levels/file_text.h"
#include "levels/level_format.h"
#include "shell/game_state.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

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

bool replaceFileContents(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out.is_open())
            return false; // no data/save directory: nothing is written
        out << text;
        out.close();
        if (out.fail()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

void loadSettings() {
    const FileText file = readFileText(settingsPath);
    // A file that is there but cannot be read now (no permission, a link to a
    // drive that is not mounted) still holds the player's settings.
    settingsUnreadable = file.status == FileStatus::unreadable;
    std::istringstream in(file.text);
    std::vector<int> values = readSettingsLines(in);
    values.insert(values.end(), {0, 0, 0});
    musicVolume = values[0];
    soundVolume = values[1];
    gameCompleted = values[2];
}

void saveSettings() {
    if (settingsUnreadable)
        return;
    replaceFileContents(settingsPath, formatSettings(musicVolume, soundVolume, gameCompleted));
}
