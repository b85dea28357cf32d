// ending.h -- "THE END", the credits, and the fade back into the menu ("END").
#pragma once

/// Lays out the black layers and "THE END"; the first frame step follows at once.
void startEnding();

/// One frame of the ending; at frame 870 the menu has control again.
void stepEnding();
