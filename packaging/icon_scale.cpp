// icon_scale.cpp -- build-time helper that makes the desktop icons from the
// game's pixel-art window icon without blurring it.
//   velmora-icon-scale SOURCE SIZE OUTPUT
// A size at or above the source's is drawn at the largest whole multiple that
// fits, nearest neighbour, centred on a transparent square; a smaller size
// keeps one source pixel of each whole block (the icon is drawn at twice the
// hero's pixel size, so halving it still shows every feature).
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The whole factor by which the source grows (at least 1) or the whole
// divisor by which it shrinks (at least 1): exactly one of them exceeds 1.
struct WholeScale {
    unsigned multiple = 1;
    unsigned divisor = 1;
};

WholeScale wholeScaleFor(unsigned sourceSide, unsigned size) {
    WholeScale scale;
    if (size >= sourceSide)
        scale.multiple = size / sourceSide;
    else
        scale.divisor = (sourceSide + size - 1) / size;
    return scale;
}

// The source pixel shown at output pixel (x, y) of the scaled picture.
unsigned sourceCoordinate(unsigned scaled, WholeScale scale) {
    return scaled * scale.divisor / scale.multiple;
}

sf::Image scaleCentred(const sf::Image& source, unsigned size) {
    const sf::Vector2u sourceSize = source.getSize();
    const WholeScale scale = wholeScaleFor(std::max(sourceSize.x, sourceSize.y), size);
    const unsigned width = sourceSize.x * scale.multiple / scale.divisor;
    const unsigned height = sourceSize.y * scale.multiple / scale.divisor;
    const unsigned left = (size - width) / 2;
    const unsigned top = (size - height) / 2;

    sf::Image out;
    out.create(size, size, sf::Color::Transparent);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            out.setPixel(left + x, top + y,
                         source.getPixel(sourceCoordinate(x, scale), sourceCoordinate(y, scale)));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: velmora-icon-scale SOURCE SIZE OUTPUT\n";
        return 2;
    }
    const int size = std::atoi(argv[2]);
    sf::Image source;
    if (size <= 0 || !source.loadFromFile(argv[1]) || source.getSize().x == 0) {
        std::cerr << "velmora-icon-scale: cannot make a " << argv[2] << " pixel icon from "
                  << argv[1] << '\n';
        return 1;
    }
    return scaleCentred(source, static_cast<unsigned>(size)).saveToFile(argv[3]) ? 0 : 1;
}
