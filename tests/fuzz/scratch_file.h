// scratch_file.h -- a private scratch folder for fuzz targets whose code under
// test reads files by path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

/// A fresh folder under the system's temporary directory, unique to this
/// process (parallel fuzzing jobs never share one) and removed at exit.
std::filesystem::path makeScratchFolder(const char* purpose);

/// Replaces the file at `path` with the given bytes.
void writeScratchFile(const std::filesystem::path& path, const std::uint8_t* data,
                      std::size_t size);
