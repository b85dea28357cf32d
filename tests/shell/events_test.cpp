// events_test.cpp -- real X events turned into the input flags, drained once per frame.
#include "shell/events.h"

#include "support/game_state_reset.h"
#include "support/x_input.h"

namespace {

class EventsTest : public GameStateTest {
  protected:
    // Leftover input from earlier tests is drained first, then the state is reset so that every
    // flag starts false.
    void SetUp() override {
        GameStateTest::SetUp();
        flushInput();
        pollEvents(); // drop whatever earlier tests left pending
        resetGameState();
    }
};

// w, a, s and d map to the up, left, down and right flags. A press sets its flag in that drain and
// the release clears it in the next.
TEST_F(EventsTest, MovementKeysSetAndClearTheirFlags) {
    struct KeyCase {
        const char* key;
        bool* flag;
    };
    for (const KeyCase& c : {KeyCase{"w", &keyUpHeld}, KeyCase{"a", &keyLeftHeld},
                             KeyCase{"s", &keyDownHeld}, KeyCase{"d", &keyRightHeld}}) {
        SCOPED_TRACE(c.key);
        sendKey(c.key, true);
        flushInput();
        pollEvents();
        EXPECT_TRUE(*c.flag);
        sendKey(c.key, false);
        flushInput();
        pollEvents();
        EXPECT_FALSE(*c.flag);
    }
}

// Arrow keys, Escape, e, space, Return, the right button and the wheel touch no movement flag, the
// mouse flag or running.
TEST_F(EventsTest, OtherKeysAndButtonsChangeNothing) {
    for (const char* key : {"Up", "Left", "Escape", "e", "space", "Return"})
        sendKey(key, true);
    sendButton(3, true);
    sendButton(4, true); // the wheel
    flushInput();
    pollEvents();
    EXPECT_FALSE(keyUpHeld || keyLeftHeld || keyDownHeld || keyRightHeld);
    EXPECT_FALSE(mouseLeftHeld);
    EXPECT_TRUE(running);
    // Every key and the right button are released again, so none stays down in the X server for
    // later tests.
    for (const char* key : {"Up", "Left", "Escape", "e", "space", "Return"})
        sendKey(key, false);
    sendButton(3, false);
    flushInput();
    pollEvents();
}

// Within one drain the last event wins, so a press followed by a release leaves the flag false.
TEST_F(EventsTest, APressAndReleaseInOneDrainLeaveTheKeyUp) {
    sendKey("d", true);
    sendKey("d", false);
    flushInput();
    pollEvents();
    EXPECT_FALSE(keyRightHeld);
}

TEST_F(EventsTest, LosingTheFocusReleasesEveryHeldKeyAndTheButton) {
    // Keys let go while another window has the focus never reach the game:
    // without this, the player would walk on by itself.
    focusGameWindow();
    flushInput();
    pollEvents();
    for (const char* key : {"w", "a", "s", "d"})
        sendKey(key, true);
    sendButton(1, true);
    flushInput();
    pollEvents();
    // Focus has to be on the game window first, or these events would not reach it.
    ASSERT_TRUE(keyUpHeld && keyLeftHeld && keyDownHeld && keyRightHeld && mouseLeftHeld);
    focusElsewhere();
    flushInput();
    pollEvents();
    // Losing focus clears all four key flags and the button, even though no release event was
    // sent.
    EXPECT_FALSE(keyUpHeld || keyLeftHeld || keyDownHeld || keyRightHeld);
    EXPECT_FALSE(mouseLeftHeld);
    for (const char* key : {"w", "a", "s", "d"})
        sendKey(key, false);
    sendButton(1, false);
    flushInput();
    pollEvents();
}

// mouseLeftHeld follows the button state itself, not a one-frame click.
TEST_F(EventsTest, LeftButtonIsALevelState) {
    sendButton(1, true);
    flushInput();
    pollEvents();
    EXPECT_TRUE(mouseLeftHeld);
    sendButton(1, false);
    flushInput();
    pollEvents();
    EXPECT_FALSE(mouseLeftHeld);
}

// A close request only sets running to false. The drain still handles the events queued after it,
// and the window stays open.
TEST_F(EventsTest, CloseInTheMiddleOfADrainStillHandlesTheRest) {
    sendKey("w", true);
    sendClose();
    sendKey("d", true);
    flushInput();
    pollEvents();
    EXPECT_FALSE(running);
    EXPECT_TRUE(keyUpHeld);
    EXPECT_TRUE(keyRightHeld);
    EXPECT_TRUE(window.isOpen()); // main closes it after saving
    sendKey("w", false);
    sendKey("d", false);
    flushInput();
    pollEvents();
}

// Two resizes queued before one drain keep only the last size. pollEvents just records it and sets
// layoutPending, leaving applyLayout to the next frame.
TEST_F(EventsTest, ResizesRecordTheLastSizeOnly) {
    layoutPending = false;
    requestResize(640, 480);
    flushInput();
    requestResize(500, 700);
    flushInput();
    pollEvents();
    EXPECT_TRUE(layoutPending);
    EXPECT_EQ(windowWidth, 500);
    EXPECT_EQ(windowHeight, 700);
    requestResize(400, 400);
    flushInput();
    pollEvents();
    EXPECT_EQ(windowWidth, 400);
}

} // namespace
