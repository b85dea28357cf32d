// menu_update.cpp -- hover colours, click-on-release buttons and the volume knobs.
#include "menu/menu_update.h"

#include "menu/menu_setup.h"
#include "shell/game_state.h"
#include "shell/layout.h"

int volumeAtPointer(double x) {
    // A pointer 2.5 cells right of the board gives 0, and each further cell adds 20. At 4 cells,
    // (4 - 2.5) * 20 = 30; at 7.5 cells it is 100.
    const double value = ((x - boardOffsetX) - 2.5 * tileSize) / tileSize * 20.0;
    // Clamp before converting: a pointer far off the window, or a zero cell
    // size, must not overflow the int.
    if (!(value > 0.0))
        return 0;
    // The conversion truncates toward zero, so 30.9 gives 30.
    return value >= 100.0 ? 100 : static_cast<int>(value);
}

namespace {

const sf::Color hoverGrey(155, 155, 155, 255);
const sf::Color buttonGrey(195, 195, 195, 255);

bool isUnder(const sf::Shape& shape, sf::Vector2f pointer) {
    return shape.getGlobalBounds().contains(pointer);
}

void lightButtons(sf::Vector2f pointer) {
    startButtonShape.setFillColor(isUnder(startButtonShape, pointer) ? hoverGrey : buttonGrey);
    optionsButtonShape.setFillColor(isUnder(optionsButtonShape, pointer) ? hoverGrey : buttonGrey);
    // The arrow goes back to white when not hovered, not to the button grey.
    backArrowShape.setFillColor(isUnder(backArrowShape, pointer) ? hoverGrey
                                                                 : sf::Color(255, 255, 255, 255));
}

bool isReleased() {
    // This is true only on the one frame the button comes up, because updateMenu sets
    // mouseLeftWasHeld from mouseLeftHeld at the end of each frame.
    return !mouseLeftHeld && mouseLeftWasHeld;
}

void handleMainPage(sf::Vector2f pointer) {
    // Only the pointer at release counts, so a press that starts elsewhere and ends on START still
    // starts the game.
    if (menuPage != "main" || mouseLeftHeld || !mouseLeftWasHeld)
        return;
    if (isUnder(startButtonShape, pointer)) {
        clickSound.play();
        actionRunning = true;
        currentAction = "CHANGELEVEL";
        levelChange = 0;
    }
    if (isUnder(optionsButtonShape, pointer)) {
        menuPage = "options";
        clickSound.play();
    }
}

void takeKnob(const sf::RectangleShape& knob, const char* name, sf::Vector2f pointer) {
    // While one knob is held no other is taken, and sliderDragging is cleared only when the button
    // is up.
    if (mouseLeftHeld && isUnder(knob, pointer) && !sliderDragging) {
        sliderDragging = true;
        draggedSlider = name;
        clickSound.play();
    }
}

/// Follows the pointer with the dragged knob; returns the new volume.
int dragKnob(sf::RectangleShape& knob, double knobTopCells, sf::Vector2f pointer) {
    const int volume = volumeAtPointer(pointer.x);
    // The knob is placed from the clamped volume, not the raw pointer x.
    knob.setPosition(static_cast<float>(knobX(volume)), static_cast<float>(cellY(knobTopCells)));
    return volume;
}

bool isDragging(const char* name) {
    return mouseLeftHeld && sliderDragging && draggedSlider == name;
}

void handleOptionsPage(sf::Vector2f pointer) {
    if (menuPage != "options")
        return;
    if (isReleased() && isUnder(backArrowShape, pointer)) {
        menuPage = "main";
        clickSound.play();
    }
    takeKnob(musicKnobShape, "music", pointer);
    if (isDragging("music")) {
        musicVolume = dragKnob(musicKnobShape, 2, pointer);
        gameMusic.setVolume(audioVolume(musicVolume));
        musicText.setString(musicLabel(musicVolume));
    }
    // On the release frame sliderDragging is still set, so letting go of a knob plays one click.
    if (isReleased() && sliderDragging)
        clickSound.play();
    takeKnob(soundKnobShape, "soundEffects", pointer);
    if (isDragging("soundEffects")) {
        soundVolume = dragKnob(soundKnobShape, 4, pointer);
        for (sf::Sound* sound :
             {&walkSound, &fallSound, &levelUpSound, &teleportSound, &clickSound})
            sound->setVolume(audioVolume(soundVolume));
        soundText.setString(soundLabel(soundVolume));
    }
}

} // namespace

void updateMenu() {
    if (gameCompleted == 1)
        titleShape.setFillColor(sf::Color(255, 255, 0, 255));
    // The position is relative to the window, so it can be negative or beyond the window's size
    // when the pointer is outside.
    const sf::Vector2i mouse = sf::Mouse::getPosition(window);
    const sf::Vector2f pointer(static_cast<float>(mouse.x), static_cast<float>(mouse.y));
    lightButtons(pointer);
    handleMainPage(pointer);
    handleOptionsPage(pointer);
    // This must run after the handlers, which read the previous frame's state through
    // mouseLeftWasHeld.
    if (mouseLeftHeld) {
        mouseLeftWasHeld = true;
    } else {
        sliderDragging = false;
        mouseLeftWasHeld = false;
    }
}
