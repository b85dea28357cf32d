// velmora-assets: writes every picture, sound and the music of the game from
// the text sources, the same bytes on every run.
#include "music_composition.h"
#include "palette.h"
#include "picture_writing.h"
#include "sound_effects.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora-assets <sources-dir> <output-data-dir>\n"
                     "  sources-dir holds palette.txt, pictures.txt, sprites/ and music.txt\n";
        return 2;
    }
    const std::string sources = argv[1];
    const std::string dataDir = argv[2];
    try {
        const Palette palette = loadPalette(sources + "/palette.txt");
        writePictures(sources + "/pictures.txt", sources + "/sprites", palette, dataDir);
        writeSoundEffects(dataDir);
        writeMusic(sources + "/music.txt", dataDir);
    } catch (const std::exception& error) {
        std::cerr << "velmora-assets: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
