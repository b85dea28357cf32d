// file_text.cpp -- reading a whole data file, with read errors turned into a status.
#include "levels/file_text.h"

#include <system_error>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#endif

namespace {

/// A name that is taken, though opening it failed (no permission, a link
/// that leads nowhere or loops, a file another program holds).
FileStatus whyNotOpened(const std::filesystem::path& path) {
    std::error_code error;
    const auto entry = std::filesystem::symlink_status(path, error);
    return std::filesystem::exists(entry) ? FileStatus::unreadable : FileStatus::missing;
}

FileText unreadable(std::string reason) {
    FileText result;
    result.status = FileStatus::unreadable;
    result.reason = std::move(reason);
    return result;
}

FileText notOpened(const std::filesystem::path& path, std::string reason) {
    FileText result = unreadable(std::move(reason));
    result.status = whyNotOpened(path);
    if (result.status == FileStatus::missing)
        result.reason.clear();
    return result;
}

std::string tooBig() {
    return "larger than " + std::to_string(maxDataFileBytes / 1024) +
           " KiB, far more than any data file";
}

FileText readText(std::string text) {
    FileText result;
    result.status = FileStatus::read;
    result.text = std::move(text);
    return result;
}

#if defined(__unix__) || defined(__APPLE__)

/// Reads what `descriptor` holds, at most one byte past the cap, so a file
/// that grows while it is read is still caught as too big.
bool readAll(int descriptor, std::string& text) {
    char buffer[4096];
    while (text.size() <= maxDataFileBytes) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

FileText readOpened(int descriptor) {
    struct stat info {};
    if (fstat(descriptor, &info) != 0)
        return unreadable(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return unreadable("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxDataFileBytes)
        return unreadable(tooBig());
    std::string text;
    if (!readAll(descriptor, text))
        return unreadable(std::strerror(errno));
    if (text.size() > maxDataFileBytes)
        return unreadable(tooBig());
    return readText(std::move(text));
}

} // namespace

FileText readFileText(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a pipe nobody writes to returns at once instead of
    // waiting for a writer; for a regular file it changes nothing.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return notOpened(path, std::strerror(errno));
    FileText result = readOpened(descriptor);
    close(descriptor);
    return result;
}

#else

} // namespace

FileText readFileText(const std::filesystem::path& path) {
    // Looked at before opening: a device or pipe name is never opened at all.
    std::error_code error;
    const auto entry = std::filesystem::status(path, error);
    if (!std::filesystem::exists(entry))
        return notOpened(path, "cannot be opened");
    if (!std::filesystem::is_regular_file(entry))
        return unreadable("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return unreadable("cannot be opened");
    if (size > maxDataFileBytes)
        return unreadable(tooBig());
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return unreadable("cannot be opened");
    // istream::read turns a failing read into badbit instead of letting an
    // exception out; one byte past the cap catches a file that grew.
    std::string text;
    char buffer[4096];
    while (text.size() <= maxDataFileBytes && (in.read(buffer, sizeof buffer) || in.gcount() > 0))
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return unreadable("read error");
    if (text.size() > maxDataFileBytes)
        return unreadable(tooBig());
    return readText(std::move(text));
}

#endif
