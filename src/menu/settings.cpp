// settings.cpp -- reading and safely rewriting data/save/configuration.txt.
#include "menu/settings.h"

#include "shell/game_state.h"

#include <filesystem>
#include <fstream>
#include <system_error>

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
    std::vector<int> values;
    std::ifstream file(settingsPath);
    if (file.is_open())
        values = readSettingsLines(file);
    values.insert(values.end(), {0, 0, 0});
    musicVolume = values[0];
    soundVolume = values[1];
    gameCompleted = values[2];
}

void saveSettings() {
    replaceFileContents(settingsPath, formatSettings(musicVolume, soundVolume, gameCompleted));
}
