// window_capture.cpp -- frame captures and solid test pictures.
#include "support/window_capture.h"

#include "shell/game_state.h"
#include "shell/render.h"

sf::Image renderAndCapture() {
    renderFrame();
    sf::Texture shot;
    // Sized to the window's real pixels, not the view, so coordinates are window pixels, as the
    // 800-wide view test relies on.
    shot.create(window.getSize().x, window.getSize().y);
    shot.update(window);
    return shot.copyToImage();
}

void makeSolidTexture(sf::Texture& texture, sf::Color colour) {
    sf::Image image;
    // 16 x 16 is arbitrary; a solid image samples to the same colour at any scale.
    image.create(16, 16, colour);
    texture.loadFromImage(image);
}
