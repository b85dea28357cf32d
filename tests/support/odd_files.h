// odd_files.h -- things in a data file's place that are not regular files
// (a pipe nobody writes to, a link to an endless device) and files past the
// size cap, for the tests of reading the level and settings files.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

/// True where pipes and /dev/zero exist; the tests that need them skip elsewhere.
bool haveOddFiles();

/// A named pipe (FIFO) at `path`, with no writer.
void makePipe(const std::filesystem::path& path);

/// A link at `path` to /dev/zero, which reads as zeros without end.
void linkToEndlessDevice(const std::filesystem::path& path);

/// A regular file of `bytes` line feeds.
void writeBlankLines(const std::filesystem::path& path, std::uintmax_t bytes);

/// Runs `work` on a thread of its own and waits at most `limit` for it. A
/// `work` still blocked then on the pipe at `pipe` is let go by opening the
/// pipe for writing, so a test of a reader that waits fails instead of
/// hanging. True when `work` finished within the limit.
bool finishesWithin(const std::function<void()>& work, const std::filesystem::path& pipe,
                    std::chrono::seconds limit = std::chrono::seconds(10));
