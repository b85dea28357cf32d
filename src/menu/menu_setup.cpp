// menu_setup.cpp -- the menu's one-time construction and the audio set-up.
#include "menu/menu_setup.h"

#include "gameplay/move_selection.h"
#include "shell/game_state.h"

#include <algorithm>

float audioVolume(int volume) {
    return static_cast<float>(std::clamp(volume, 0, 100));
}

std::string musicLabel(int volume) {
    return "Music - " + std::to_string(volume);
}
std::string soundLabel(int volume) {
    return "Sound Effects - " + std::to_string(volume);
}

namespace {

const sf::Color buttonGrey(195, 195, 195, 255);
const sf::Color outlineBlack(0, 0, 0, 255);

void setWindowIcon() {
    // An empty image would make X reject the icon and end the process, so a
    // missing or broken icon file leaves the window's default icon.
    const sf::Vector2u size = iconImage.getSize();
    if (size.x > 0 && size.y > 0)
        window.setIcon(size.x, size.y, iconImage.getPixelsPtr());
}

void bindSounds() {
    sf::Sound* sounds[] = {&walkSound, &fallSound, &levelUpSound, &teleportSound, &clickSound};
    const sf::SoundBuffer* buffers[] = {&walkBuffer, &fallBuffer, &levelUpBuffer, &teleportBuffer,
                                        &clickBuffer};
    for (int i = 0; i < 5; ++i)
        sounds[i]->setBuffer(*buffers[i]);
    for (sf::Sound* sound : sounds)
        sound->setVolume(audioVolume(soundVolume));
}

void startMusic() {
    gameMusic.setVolume(audioVolume(musicVolume));
    gameMusic.setLoop(true);
    gameMusic.play();
}

void dressTexts() {
    sf::Text* texts[] = {&versionText, &startText, &optionsText, &musicText, &soundText};
    for (sf::Text* text : texts)
        text->setFont(gameFont);
    for (sf::Text* text : texts)
        text->setFillColor(sf::Color(0, 0, 0, 255));
    versionText.setString("Version 2.0");
    startText.setString("START");
    optionsText.setString("OPTIONS");
    musicText.setString(musicLabel(musicVolume));
    soundText.setString(soundLabel(soundVolume));
}

} // namespace

void setupMenu() {
    window.setFramerateLimit(60);
    window.setKeyRepeatEnabled(false); // a held key gives one press
    setWindowIcon();
    chooseMove(); // no key is held yet: this only puts the player on its cell
    titleShape.setTexture(&menuTitleTexture, false);
    menuBackgroundShape.setTexture(&menuBackgroundTexture, false);
    startButtonShape.setFillColor(buttonGrey);
    startButtonShape.setOutlineColor(outlineBlack);
    optionsButtonShape.setFillColor(buttonGrey);
    optionsButtonShape.setOutlineColor(outlineBlack);
    backArrowShape.setTexture(&backArrowTexture, false);
    optionsPanelShape.setFillColor(buttonGrey);
    optionsPanelShape.setOutlineColor(outlineBlack);
    playerShape.setTexture(&playerDown0Texture, false);
    bindSounds();
    startMusic();
    dressTexts();
    titleShape.setFillColor(sf::Color(255, 0, 0, 255));
}
