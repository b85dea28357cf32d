// scratch_dir.cpp -- temporary working directories for tests that read or write data/.
#include "support/scratch_dir.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() : previous(fs::current_path()) {
    // The atomic serial keeps two directories made in the same clock tick, on any thread, apart.
    static std::atomic<int> serial{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    root = fs::temp_directory_path() /
           ("velmora-test-" + std::to_string(stamp) + "-" + std::to_string(serial++));
    fs::create_directories(root);
    // The working directory switches only after root exists, so relative data/ paths resolve
    // inside it.
    fs::current_path(root);
}

ScratchDir::~ScratchDir() {
    // The error_code overloads keep the destructor from throwing; the old directory is restored
    // before root is removed.
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(root, ignored);
}

void ScratchDir::write(const std::string& relativePath, const std::string& text) const {
    // Paths resolve against root, not against the current directory.
    const fs::path file = root / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string ScratchDir::read(const std::string& relativePath) const {
    std::ifstream in(root / relativePath, std::ios::binary);
    if (!in)
        return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
