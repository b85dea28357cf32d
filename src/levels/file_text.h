// file_text.h -- a small data file read whole, telling a missing file from one that cannot be read.
//
// Pure: no game state. The level files and the settings file are read through
// it, so a folder, a dead link, a pipe, a device or a huge file counts the same
// everywhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// The most a data file may hold. A level or settings file is a few hundred
/// bytes; anything near this size is not one of them, and reading it whole
/// would only cost the player time and memory.
constexpr std::uintmax_t maxDataFileBytes = 1024 * 1024;

/// How reading a file went.
enum class FileStatus {
    read,      // the whole file is in `text`
    missing,   // nothing at all has that name
    unreadable // something has that name, but it is no regular file, too big, or unreadable
};

struct FileText {
    FileStatus status = FileStatus::missing;
    std::string text;   // the bytes as stored (binary mode); empty unless `read`
    std::string reason; // why the file is unreadable ("not a regular file", ...)
};

/// Reads the whole file at `path`, following links. Only a regular file of at
/// most maxDataFileBytes is read; opening never waits (a pipe with no writer
/// counts as unreadable at once). A read error is reported, never thrown.
FileText readFileText(const std::filesystem::path& path);
