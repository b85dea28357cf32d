// scratch_file.cpp -- scratch folders for the fuzz targets that read files.
#include "scratch_file.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A function-local static, so the list exists on first use both here and in removeScratchFolders
// when it runs at exit.
std::vector<std::filesystem::path>& foldersToRemove() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

// Errors go into an ignored error_code, so a folder that is already gone or cannot be removed
// never throws while the process is exiting.
void removeScratchFolders() {
    std::error_code ignored;
    for (const auto& folder : foldersToRemove())
        std::filesystem::remove_all(folder, ignored);
}

} // namespace

std::filesystem::path makeScratchFolder(const char* purpose) {
    std::random_device entropy;
    // create_directory returns false when the name already exists, so a clash with another
    // process's folder just draws a new random number; after 100 clashes the call throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder =
            std::filesystem::temp_directory_path() /
            ("velmora-fuzz-" + std::string(purpose) + "-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(folder)) {
            // The exit handler is registered once, with the first folder; later folders only join
            // the list it walks.
            if (foldersToRemove().empty())
                std::atexit(removeScratchFolders);
            foldersToRemove().push_back(folder);
            return folder;
        }
    }
    throw std::runtime_error("cannot make a scratch folder");
}

void writeScratchFile(const std::filesystem::path& path, const std::uint8_t* data,
                      std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Any failure, from opening to writing, leaves the stream failed and becomes a runtime_error.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}
