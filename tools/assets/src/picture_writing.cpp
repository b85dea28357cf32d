// Turning sprite canvases into PNG files.
#include "picture_writing.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The image starts fully transparent and only cells other than '.' are painted. palette.at throws
// std::out_of_range for a character the palette lacks.
sf::Image canvasToImage(const CharCanvas& canvas, const Palette& palette) {
    sf::Image image;
    image.create(static_cast<unsigned>(canvas.width), static_cast<unsigned>(canvas.height),
                 sf::Color::Transparent);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const char cell = canvas.at(x, y);
            if (cell != transparentCell)
                image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                               palette.at(cell));
        }
    }
    return image;
}

namespace {

void savePicture(const sf::Image& image, const std::filesystem::path& path) {
    // Folders are made before saving, and SFML picks the file format from the path's extension.
    std::filesystem::create_directories(path.parent_path());
    if (!image.saveToFile(path.string()))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void writePictures(const std::string& listPath, const std::string& spriteDir,
                   const Palette& palette, const std::string& dataDir) {
    std::ifstream list(listPath);
    if (!list)
        throw std::runtime_error("cannot open picture list " + listPath);
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string sprite;
        std::string target;
        // Lines with no words, or whose first word starts with '#', are skipped. Words after the
        // target are ignored.
        if (!(words >> sprite) || sprite[0] == '#')
            continue;
        if (!(words >> target))
            throw std::runtime_error(listPath + ": no target path for " + sprite);
        // Each line draws its sprite from the sprite files again. The first failure stops the run,
        // and the pictures written before it stay on disk.
        const CharCanvas canvas = drawSprite(sprite, spriteDir, palette);
        savePicture(canvasToImage(canvas, palette), std::filesystem::path(dataDir) / target);
    }
}
