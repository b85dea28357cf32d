// x_input.cpp -- sends X events to the game's own window through a second X connection.
#include "support/x_input.h"

#include "shell/game_state.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace {

Display* testDisplay() {
    // Opened once from the DISPLAY variable and kept for the whole process; the game keeps its own
    // connection.
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

::Window gameWindow() {
    // Under X the SFML handle is the X window id.
    return static_cast<::Window>(window.getSystemHandle());
}

void sendEvent(XEvent& event, long mask) {
    // Not propagated to parents; XSync waits until the server has handled the send.
    XSendEvent(testDisplay(), gameWindow(), False, mask, &event);
    XSync(testDisplay(), False);
}

} // namespace

void sendKey(const char* keysym, bool press) {
    // Zero-initialised: no modifier state, and for buttons the pointer position is (0, 0) in the
    // window.
    XEvent event{};
    event.xkey.type = press ? KeyPress : KeyRelease;
    event.xkey.display = testDisplay();
    event.xkey.window = gameWindow();
    event.xkey.root = DefaultRootWindow(testDisplay());
    event.xkey.same_screen = True;
    // The keysym name becomes a keysym and then this display's keycode.
    event.xkey.keycode = XKeysymToKeycode(testDisplay(), XStringToKeysym(keysym));
    sendEvent(event, press ? KeyPressMask : KeyReleaseMask);
}

void sendButton(unsigned button, bool press) {
    XEvent event{};
    event.xbutton.type = press ? ButtonPress : ButtonRelease;
    event.xbutton.display = testDisplay();
    event.xbutton.window = gameWindow();
    event.xbutton.root = DefaultRootWindow(testDisplay());
    event.xbutton.same_screen = True;
    event.xbutton.button = button;
    sendEvent(event, press ? ButtonPressMask : ButtonReleaseMask);
}

void sendClose() {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gameWindow();
    event.xclient.message_type = XInternAtom(testDisplay(), "WM_PROTOCOLS", False);
    // Format 32 makes data.l hold longs; WM_PROTOCOLS messages use NoEventMask.
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(testDisplay(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    sendEvent(event, NoEventMask);
}

void requestResize(unsigned width, unsigned height) {
    // X may still resize differently; SFML sees whatever size results.
    XResizeWindow(testDisplay(), gameWindow(), width, height);
    XSync(testDisplay(), False);
}

void focusGameWindow() {
    XSetInputFocus(testDisplay(), gameWindow(), RevertToParent, CurrentTime);
    XSync(testDisplay(), False);
}

void focusElsewhere() {
    XSetInputFocus(testDisplay(), DefaultRootWindow(testDisplay()), RevertToParent, CurrentTime);
    XSync(testDisplay(), False);
}

void flushInput() {
    // XSync only confirms the server has processed the requests; the game reads them on its own
    // connection, hence the sleep.
    XSync(testDisplay(), False);
    // The events are on their way to the game's own connection; give them a moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}
