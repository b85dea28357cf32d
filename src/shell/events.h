// events.h -- turning window events into the game's input flags.
#pragma once

/// Drains every pending window event into running, the recorded window size
/// and the W/A/S/D and left-button flags. The only reader of window events.
void pollEvents();
