// settings.cpp -- reading and safely rewriting data/save/configuration.txt.
#include "menu/settings.h"

#include "levels/file_text.h"
#include "shell/game_state.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

/// Clears the temporary name left by an earlier crash. remove() takes away a
/// planted link itself, never what it points to; a folder of that name stays
/// and makes the write fail.
void removeStaleTemporary(const std::string& temporary) {
    std::error_code error;
    const auto entry = std::filesystem::symlink_status(temporary, error);
    if (std::filesystem::exists(entry) && !std::filesystem::is_directory(entry))
        std::remove(temporary.c_str());
}

/// Pushes what the system holds of an open file out to the disk, so a power
/// cut right after the rename cannot leave an empty file behind.
bool flushToStorage(std::FILE* file) {
    if (std::fflush(file) != 0)
        return false;
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#elif defined(__unix__) || defined(__APPLE__)
    return fsync(fileno(file)) == 0;
#else
    return true;
#endif
}

/// Makes the rename itself durable: on POSIX the new name lives in the
/// folder, which has to be flushed too. On Windows the move itself does it.
void flushFolder([[maybe_unused]] const std::string& path) {
#if defined(__unix__) || defined(__APPLE__)
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
#endif
}

/// Opens a file that did not exist before, for writing: "x" (exclusive) mode
/// never opens an existing file and never follows a link of that name.
std::FILE* openNewFile(const std::string& path) {
#if defined(_WIN32)
    // Windows' C runtime ignores the "x" of fopen and would empty a file of
    // that name; _O_EXCL is its own way to say it. Binary, so that the file
    // holds the same bytes as everywhere else ("\n", not "\r\n").
    const int descriptor =
        _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = _fdopen(descriptor, "wb");
    if (!file)
        _close(descriptor);
    return file;
#else
    return std::fopen(path.c_str(), "wx");
#endif
}

/// Puts the new file in the old one's place in one step, also when the old
/// one exists. On Windows, MoveFileEx returns only once the move is on the
/// disk (the step POSIX gets from flushing the folder).
bool moveIntoPlace(const std::string& temporary, const std::string& path) {
#if defined(_WIN32)
    return MoveFileExA(temporary.c_str(), path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
#endif
}

/// Writes `text` to a file that did not exist before.
bool writeNewFile(const std::string& temporary, const std::string& text) {
    std::FILE* file = openNewFile(temporary);
    if (!file)
        return false; // no data/save directory, or the name is taken by a folder
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && flushToStorage(file);
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    std::remove(temporary.c_str());
    return false;
}

/// The file a write to `path` is meant for. A link (to a synced folder, say)
/// stays a link: its target is rewritten in the target's own folder. Empty
/// when the link leads nowhere or loops.
std::string writeTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
        return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? std::string() : target.string();
}

} // namespace

bool replaceFileContents(const std::string& requested, const std::string& text) {
    const std::string path = writeTarget(requested);
    if (path.empty())
        return false;
    const std::string temporary = path + ".tmp";
    removeStaleTemporary(temporary);
    if (!writeNewFile(temporary, text))
        return false;
    if (!moveIntoPlace(temporary, path)) {
        std::error_code error;
        std::filesystem::remove(temporary, error);
        return false;
    }
    flushFolder(path);
    return true;
}

void loadSettings() {
    const FileText file = readFileText(settingsPath);
    // A file that is there but cannot be read now (no permission, a link to a
    // drive that is not mounted) still holds the player's settings; a pipe, a
    // device or a huge file in its place is nothing the game should replace.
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
