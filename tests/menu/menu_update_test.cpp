// menu_update_test.cpp -- hover, click on release, pages, and dragging the volume knobs.
#include "menu/menu_update.h"

#include "menu/menu_setup.h"
#include "shell/events.h"
#include "shell/layout.h"
#include "support/game_state_reset.h"
#include "support/x_input.h"

namespace {

/// One menu frame: the pointer at (x, y) with the left button held or not.
struct Frame {
    // Pointer position in window pixels, relative to the game window.
    int x, y;
    // Written straight into mouseLeftHeld, so these frames skip the event queue.
    bool held;
};

class MenuUpdateTest : public GameStateTest {
  protected:
    // applyLayout runs after the base reset, so the button and knob rectangles match the 400x400
    // figures that the comments here use.
    void SetUp() override {
        GameStateTest::SetUp();
        bindSilentSounds();
        applyLayout();
    }

    // One frame moves the real pointer, sets the button flag and runs a single updateMenu, in that
    // order, because updateMenu reads both.
    void frame(const Frame& f) {
        sf::Mouse::setPosition({f.x, f.y}, window);
        mouseLeftHeld = f.held;
        updateMenu();
    }

    void frames(std::initializer_list<Frame> list) {
        for (const Frame& f : list)
            frame(f);
    }

    // A START click shows as a running CHANGELEVEL action.
    bool started() const { return actionRunning && currentAction == "CHANGELEVEL"; }
};

// START spans (84, 194) to (316, 266) at 400x400, outline included; OPTIONS
// is 90 pixels lower; the back arrow is the top-left cell.
TEST_F(MenuUpdateTest, ButtonsActWhenReleasedOverThem) {
    // Only the position at release decides a click, so a press that began outside START still
    // counts when it is released over START.
    frames({{20, 20, true}, {200, 230, true}, {200, 230, false}});
    EXPECT_TRUE(started()) << "pressed outside, released on START";
    EXPECT_EQ(levelChange, 0);
    EXPECT_EQ(clickSound.getStatus(), sf::Sound::Playing);

    // Each scenario starts from a reset state, and the layout is placed again after every reset.
    resetGameState();
    applyLayout();
    frames({{200, 230, true}, {20, 20, true}, {20, 20, false}, {200, 230, false}});
    EXPECT_FALSE(started()) << "pressed on START, released elsewhere";

    resetGameState();
    applyLayout();
    // y 300 falls in the OPTIONS button, which spans y 284..356, 90 pixels below START.
    frames({{200, 300, true}, {200, 300, false}});
    EXPECT_EQ(menuPage, "options");
    EXPECT_FALSE(started());
    frames({{200, 230, true}, {200, 230, false}});
    EXPECT_FALSE(started()) << "START is hidden on the options page";
    frames({{20, 20, true}, {20, 20, false}});
    EXPECT_EQ(menuPage, "main");
}

// The press and the release both arrive in one poll, so mouseLeftHeld is false again before
// updateMenu runs. With no held frame seen, neither update may click.
TEST_F(MenuUpdateTest, APressAndReleaseInOneDrainClicksNothing) {
    sf::Mouse::setPosition({200, 230}, window);
    flushInput();
    pollEvents();
    sendButton(1, true);
    sendButton(1, false);
    flushInput();
    pollEvents();
    updateMenu();
    updateMenu();
    EXPECT_FALSE(started());
}

// A hovered button turns 155 grey and an idle one 195. The back arrow idles white and darkens to
// the same 155.
TEST_F(MenuUpdateTest, HoverDarkensTheButtonUnderThePointer) {
    frame({200, 230, false});
    EXPECT_EQ(startButtonShape.getFillColor(), sf::Color(155, 155, 155, 255));
    EXPECT_EQ(optionsButtonShape.getFillColor(), sf::Color(195, 195, 195, 255));
    EXPECT_EQ(backArrowShape.getFillColor(), sf::Color::White);
    frame({20, 20, false});
    EXPECT_EQ(startButtonShape.getFillColor(), sf::Color(195, 195, 195, 255));
    EXPECT_EQ(backArrowShape.getFillColor(), sf::Color(155, 155, 155, 255));
}

// Only gameCompleted == 1 paints the title yellow. The value 2 leaves the red from before
// untouched.
TEST_F(MenuUpdateTest, TheTitleIsYellowOnlyWhileTheGameIsCompleted) {
    titleShape.setFillColor(sf::Color::Red);
    gameCompleted = 2;
    frame({0, 0, false});
    EXPECT_EQ(titleShape.getFillColor(), sf::Color::Red);
    gameCompleted = 1;
    frame({0, 0, false});
    EXPECT_EQ(titleShape.getFillColor(), sf::Color(255, 255, 0, 255));
}

// At tileSize 40 the track runs from x 100 to 300, which is 2.5 to 7.5 cells. The volume is (x -
// 100) / 2 rounded down and clamped, so 101 gives 0, 102 gives 1 and 1e12 gives 100.
TEST(VolumeAtPointerTest, MapsTheTrackOntoZeroToAHundred) {
    tileSize = 40;
    boardOffsetX = 0;
    struct Case {
        double x;
        int volume;
    };
    for (const Case& c : {Case{100, 0}, Case{101, 0}, Case{102, 1}, Case{200, 50}, Case{300, 100},
                          Case{0, 0}, Case{-5000, 0}, Case{399, 100}, Case{1e12, 100}}) {
        EXPECT_EQ(volumeAtPointer(c.x), c.volume) << c.x;
    }
    // With offset 100 and tile 60 the track starts at 100 + 2.5*60 = 250 and spans 300 pixels, so
    // 400 gives 50.
    boardOffsetX = 100;
    tileSize = 60;
    EXPECT_EQ(volumeAtPointer(250), 0);
    EXPECT_EQ(volumeAtPointer(400), 50);
    tileSize = 0; // a window under 10 pixels
    EXPECT_EQ(volumeAtPointer(50), 0);
}

// The knobs are placed from the volumes, so applyLayout runs again after the volumes 50 and 20 are
// set.
class KnobTest : public MenuUpdateTest {
  protected:
    void SetUp() override {
        MenuUpdateTest::SetUp();
        menuPage = "options";
        musicVolume = 50;
        soundVolume = 20;
        applyLayout(); // music knob 194..206 x 80..120; sound knob 134..146 x 160..200
    }
};

TEST_F(KnobTest, ATakenKnobJumpsUnderThePointerAndFollowsIt) {
    frame({205, 100, true}); // off centre: 205 is volume 52
    EXPECT_TRUE(sliderDragging);
    EXPECT_EQ(draggedSlider, "music");
    EXPECT_EQ(musicVolume, 52);
    // The knob centres on the value 52, not on the pointer: 100 + 52*2 - 6 = 198, where 6 is half
    // the knob's 12-pixel width.
    EXPECT_EQ(musicKnobShape.getPosition(), sf::Vector2f(198.f, 80.f));
    EXPECT_EQ(musicText.getString(), "Music - 52");
    EXPECT_FLOAT_EQ(gameMusic.getVolume(), 52.f);

    frame({390, 300, true}); // far off, beyond the end: only x counts
    EXPECT_EQ(musicVolume, 100);
    EXPECT_EQ(musicText.getString(), "Music - 100");
    frame({3, 150, true});
    EXPECT_EQ(musicVolume, 0);
    // At volume 0 the knob's left edge is 100 - 6 = 94.
    EXPECT_EQ(musicKnobShape.getPosition(), sf::Vector2f(94.f, 80.f));
    frame({3, 150, false});
    EXPECT_FALSE(sliderDragging);
    EXPECT_EQ(soundVolume, 20) << "the other knob was never taken";
}

TEST_F(KnobTest, OnlyTheKnobCanBeTakenAndOnlyOneAtATime) {
    frames({{250, 100, true}, {250, 100, false}}); // on the track beside the knob
    // A press on the track outside the knob changes neither the volume nor the drag state.
    EXPECT_EQ(musicVolume, 50);
    EXPECT_FALSE(sliderDragging);

    // Moving onto a knob with the button already held takes that knob. x 140 is the knob's own
    // centre, so the value stays at 20.
    frames({{20, 300, true}, {140, 180, true}}); // held on empty space, then onto a knob
    EXPECT_EQ(draggedSlider, "soundEffects");
    EXPECT_EQ(soundVolume, 20);
    frame({200, 100, true}); // across the music knob while dragging sound effects
    EXPECT_EQ(draggedSlider, "soundEffects");
    // x 200 maps to 50, and that value goes only to the dragged sound-effects slider.
    EXPECT_EQ(soundVolume, 50);
    EXPECT_EQ(musicVolume, 50);
    EXPECT_EQ(soundText.getString(), "Sound Effects - 50");
    for (const sf::Sound* sound : {&walkSound, &fallSound, &levelUpSound, &teleportSound})
        EXPECT_FLOAT_EQ(sound->getVolume(), 50.f);
}

// The drag to x 100 sets the sound volume to 0. stopSounds clears any click from earlier, so the
// Playing status after release comes from the release itself, played at the new volume.
TEST_F(KnobTest, TheReleaseClickPlaysAtTheNewVolume) {
    frames({{140, 180, true}, {100, 180, true}});
    EXPECT_EQ(soundVolume, 0);
    stopSounds();
    frame({100, 180, false});
    EXPECT_EQ(clickSound.getStatus(), sf::Sound::Playing);
    EXPECT_FLOAT_EQ(clickSound.getVolume(), 0.f);
}

} // namespace
