// events.cpp -- the window event pump: close, resize, focus, W/A/S/D and the left button.
#include "shell/events.h"

#include "shell/game_state.h"

namespace {

/// The flag of a movement key, or nullptr for every other key.
bool* movementKeyFlag(sf::Keyboard::Key key) {
    switch (key) {
    case sf::Keyboard::W:
        return &keyUpHeld;
    case sf::Keyboard::A:
        return &keyLeftHeld;
    case sf::Keyboard::S:
        return &keyDownHeld;
    case sf::Keyboard::D:
        return &keyRightHeld;
    default:
        return nullptr;
    }
}

/// Keys released while another window has the focus never reach this one,
/// so nothing may stay held once the focus is gone.
void releaseEverything() {
    keyUpHeld = keyLeftHeld = keyDownHeld = keyRightHeld = false;
    mouseLeftHeld = false;
}

void handleEvent(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Closed:
        // The window stays open: main saves the settings first, then closes it.
        running = false;
        break;
    case sf::Event::Resized:
        layoutPending = true;
        windowWidth = static_cast<int>(event.size.width);
        windowHeight = static_cast<int>(event.size.height);
        break;
    case sf::Event::LostFocus:
        releaseEverything();
        break;
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
        if (bool* flag = movementKeyFlag(event.key.code))
            *flag = event.type == sf::Event::KeyPressed;
        break;
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
        if (event.mouseButton.button == sf::Mouse::Left)
            mouseLeftHeld = event.type == sf::Event::MouseButtonPressed;
        break;
    default:
        break;
    }
}

} // namespace

void pollEvents() {
    while (window.pollEvent(windowEvent))
        handleEvent(windowEvent);
}
