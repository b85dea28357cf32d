// menu_setup_test.cpp -- the menu's construction: texts, colours, sounds, icon.
#include "menu/menu_setup.h"

#include "support/game_state_reset.h"

namespace {

// With music at 70 and sound at 40, setupMenu must turn the settings into label text, put the
// fixed colours and the down-facing player frame in place, and give every effect sound the sound
// volume and the looping music the music volume.
TEST_F(GameStateTest, SetsUpTextsColoursAndVolumesFromTheSettings) {
    musicVolume = 70;
    soundVolume = 40;
    iconImage = sf::Image(); // no icon file: X would reject an empty icon
    setupMenu();
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(musicText.getString(), "Music - 70");
    EXPECT_EQ(soundText.getString(), "Sound Effects - 40");
    EXPECT_EQ(startText.getString(), "START");
    EXPECT_EQ(versionText.getString(), "Version 2.0");
    EXPECT_EQ(startText.getFillColor(), sf::Color::Black);
    EXPECT_EQ(titleShape.getFillColor(), sf::Color(255, 0, 0, 255));
    EXPECT_EQ(startButtonShape.getFillColor(), sf::Color(195, 195, 195, 255));
    EXPECT_EQ(optionsPanelShape.getOutlineColor(), sf::Color::Black);
    // The comparison is between pointers, so the shape must point at the global playerDown0Texture
    // object, not at a copy of it.
    EXPECT_EQ(playerShape.getTexture(), &playerDown0Texture);
    EXPECT_EQ(playerShape.getPosition(), sf::Vector2f(320, 320));
    // The click sound is in this list too, so each of the five effects takes soundVolume as a
    // float (40 becomes 40.f).
    for (const sf::Sound* sound :
         {&walkSound, &fallSound, &levelUpSound, &teleportSound, &clickSound})
        EXPECT_FLOAT_EQ(sound->getVolume(), 40.f);
    EXPECT_EQ(clickSound.getBuffer(), &clickBuffer);
    EXPECT_FLOAT_EQ(gameMusic.getVolume(), 70.f);
    EXPECT_TRUE(gameMusic.getLoop());
    // lastMove starts as a single space, not as an empty string.
    EXPECT_EQ(lastMove, " ");
    window.setFramerateLimit(0); // the other tests run unpaced
}

// A stored volume outside 0..100 is clamped only on its way to the audio: 150 plays at 100 and -1
// plays at 0, while the label and the variable keep the stored number.
TEST_F(GameStateTest, StoredVolumesOutsideZeroToAHundredReachTheAudioClamped) {
    struct VolumeCase {
        int stored;
        float played;
        const char* musicShown;
    };
    iconImage = sf::Image();
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in an int, so it could not simply be negated.
    for (const VolumeCase& c : {VolumeCase{-1, 0.f, "Music - -1"},
                                VolumeCase{-2147483647 - 1, 0.f, "Music - -2147483648"},
                                VolumeCase{150, 100.f, "Music - 150"}}) {
        SCOPED_TRACE(c.stored);
        // The volumes a new sound starts with: a rejected value would leave these.
        gameMusic.setVolume(c.played == 0.f ? 100.f : 0.f);
        for (sf::Sound* sound :
             {&walkSound, &fallSound, &levelUpSound, &teleportSound, &clickSound})
            sound->setVolume(c.played == 0.f ? 100.f : 0.f);
        // Music and sound get the same stored value, so each case covers both clamps at once.
        musicVolume = soundVolume = c.stored;
        setupMenu();
        EXPECT_FLOAT_EQ(gameMusic.getVolume(), c.played);
        for (const sf::Sound* sound :
             {&walkSound, &fallSound, &levelUpSound, &teleportSound, &clickSound})
            EXPECT_FLOAT_EQ(sound->getVolume(), c.played);
        EXPECT_EQ(musicText.getString(), c.musicShown);
        EXPECT_EQ(musicVolume, c.stored); // written back to the file as it was
    }
    window.setFramerateLimit(0);
}

// A 32x32 icon with real pixels goes through setupMenu, and the window must still open.
TEST_F(GameStateTest, AnIconWithASizeIsSet) {
    iconImage.create(32, 32, sf::Color::Red);
    setupMenu();
    EXPECT_TRUE(window.isOpen());
    window.setFramerateLimit(0);
}

} // namespace
