// file_text.cpp -- reading a whole data file, with read errors turned into a status.
#include "levels/file_text.h"

#include <fstream>
#include <system_error>

namespace {

/// A name that is taken, though opening it failed (no permission, a link
/// that leads nowhere or loops, a file another program holds).
FileStatus whyNotOpened(const std::filesystem::path& path) {
    std::error_code error;
    const auto entry = std::filesystem::symlink_status(path, error);
    return std::filesystem::exists(entry) ? FileStatus::unreadable : FileStatus::missing;
}

} // namespace

FileText readFileText(const std::filesystem::path& path) {
    FileText result;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        result.status = whyNotOpened(path);
        return result;
    }
    // istream::read turns a failing read (a folder opened as a file, an I/O
    // error) into badbit instead of letting an exception out.
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        result.text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        result.text.clear();
        result.status = FileStatus::unreadable;
        return result;
    }
    result.status = FileStatus::read;
    return result;
}
