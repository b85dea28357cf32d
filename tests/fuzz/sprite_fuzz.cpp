// sprite_fuzz.cpp -- libFuzzer target: any bytes as a sprite file, drawn with
// the shipped palette beside copies of the shipped sprites (so it can place,
// mirror and tile them), then coloured into a picture.
#include "palette.h"
#include "picture_writing.h"
#include "scratch_file.h"
#include "sprite_canvas.h"

#include "fuzz_check.h"

#include <cstdint>
#include <stdexcept>

namespace {

const std::filesystem::path& spriteFolder() {
    static const std::filesystem::path folder = [] {
        const auto made = makeScratchFolder("sprite");
        std::filesystem::copy(VELMORA_SOURCE_DIR "/tools/assets/sprites", made);
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Palette palette = loadPalette(VELMORA_SOURCE_DIR "/tools/assets/palette.txt");
    writeScratchFile(spriteFolder() / "fuzzed.txt", data, size);
    try {
        const CharCanvas canvas = drawSprite("fuzzed", spriteFolder().string(), palette);
        require(canvas.width > 0 && canvas.height > 0);
        require(canvas.cells.size() ==
                static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height));
        for (char cell : canvas.cells)
            require(cell == transparentCell || palette.count(cell) != 0);
        const sf::Image image = canvasToImage(canvas, palette);
        require(image.getSize().x == static_cast<unsigned>(canvas.width));
    } catch (const std::runtime_error&) {
        // the tool reports it and stops
    }
    return 0;
}
