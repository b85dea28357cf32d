// x_input.h -- real X events sent to the game's window, as a user or a window manager would.
#pragma once

/// A key press or release of the key with this X keysym name ("w", "Escape", "Up").
void sendKey(const char* keysym, bool press);
/// A press or release of mouse button 1 to 5.
void sendButton(unsigned button, bool press);
/// The close button of a window manager: WM_PROTOCOLS with WM_DELETE_WINDOW.
void sendClose();
/// Asks X to resize the window; SFML reports it as a resize event.
void requestResize(unsigned width, unsigned height);
/// Gives the keyboard focus to the game's window, as clicking into it would.
void focusGameWindow();
/// Moves the keyboard focus to the root window, as switching to another program would.
void focusElsewhere();
/// Waits until X has delivered everything sent so far to the game's connection.
void flushInput();
