// display_check.h -- making sure a window can be opened before the game tries to.
#pragma once

/// Where windows need an X display (Linux and the other X11 systems SFML
/// serves), checks that one can be opened. When none can, prints one line on
/// standard error naming the problem and what to set, and ends the program
/// with status 1. Elsewhere it does nothing. Returns true when it returns.
bool requireDisplay();
