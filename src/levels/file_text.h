// file_text.h -- a small data file read whole, telling a missing file from one that cannot be read.
//
// Pure: no game state. The level files and the settings file are read through
// it, so a folder, a dead link or a read error counts the same everywhere.
#pragma once

#include <filesystem>
#include <string>

/// How reading a file went.
enum class FileStatus {
    read,      // the whole file is in `text`
    missing,   // nothing at all has that name
    unreadable // something has that name, but it could not be opened or read to the end
};

struct FileText {
    FileStatus status = FileStatus::missing;
    std::string text; // the bytes as stored (binary mode); empty unless `read`
};

/// Reads the whole file at `path`. A read error is reported, never thrown.
FileText readFileText(const std::filesystem::path& path);
