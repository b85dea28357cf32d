// level_change.h -- the fade from one floor to another ("CHANGELEVEL").
#pragma once

/// Puts the black fade over the board; the first frame step follows at once.
void startLevelChange();

/// One frame of the change: fade out, build the floor of currentLevel at the
/// darkest frame, fade in, and after a drop the landing jolt. A change past
/// the top floor hands over to the ending instead.
void stepLevelChange();
