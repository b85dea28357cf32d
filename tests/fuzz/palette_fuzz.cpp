// palette_fuzz.cpp -- libFuzzer target: any bytes as the asset tool's palette
// file. A malformed palette must end in the tool's error, nothing worse.
#include "fuzz_check.h"
#include "palette.h"
#include "scratch_file.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = makeScratchFolder("palette") / "palette.txt";
    writeScratchFile(file, data, size);
    try {
        const Palette palette = loadPalette(file.string());
        require(palette.count(transparentCell) == 0); // '.' is always transparent
        for (const auto& entry : palette)
            require(entry.second.a == 255); // every listed colour is opaque
    } catch (const std::runtime_error&) {
        // the tool reports it and stops
    }
    return 0;
}
