// display_check.cpp -- a clear message and status 1, instead of SFML's abort, without a display.
//
// SFML opens the X display when the first window is built and calls
// std::abort when it cannot: a core dump and status 134 for a user who only
// started the game over ssh or from a text console. The window is built
// during static initialisation (game_state.cpp), so the check runs there too,
// right before it.
#include "shell/display_check.h"

#if defined(__unix__) && !defined(__APPLE__)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#endif

bool requireDisplay() {
#if defined(__unix__) && !defined(__APPLE__)
    // The connection stays open for the life of the program: were it the
    // server's only client, closing it would make a bare X server (Xvfb
    // without -noreset) reset just as the window connects, and SFML abort.
    static Display* const display = XOpenDisplay(nullptr);
    if (display)
        return true;
    const char* name = std::getenv("DISPLAY");
    const std::string problem = name && *name ? "cannot open display \"" + std::string(name) + "\""
                                              : std::string("no display");
    std::fprintf(stderr, "velmora: cannot open a window: %s (set DISPLAY to an X display)\n",
                 problem.c_str());
    // Nothing of the game is built yet (the window comes next), so an
    // ordinary exit is safe: it flushes the streams and runs no destructor
    // of a half-made object.
    std::exit(1);
#else
    return true;
#endif
}
