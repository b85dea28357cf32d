// scratch_dir.h -- a temporary working directory with a data/ tree of a test's own.
#pragma once

#include <filesystem>
#include <string>

/// Creates an empty directory, makes it the working directory for its
/// lifetime, and removes it afterwards.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    /// Writes `text` to `relativePath` (binary, exactly as given), making the folders.
    void write(const std::string& relativePath, const std::string& text) const;
    /// The whole content of `relativePath`, or "<missing>".
    std::string read(const std::string& relativePath) const;
    const std::filesystem::path& path() const { return root; }

  private:
    std::filesystem::path root;
    std::filesystem::path previous;
};
