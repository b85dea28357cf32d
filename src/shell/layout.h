// layout.h -- fitting the 10 by 10 board and the menu into the window.
#pragma once

/// Recomputes tileSize and the board offsets from the recorded window size,
/// resets the view to one unit per pixel, and sizes and places every board
/// and menu element. Clears layoutPending.
void applyLayout();

/// The pixel x of a point `cells` cells right of the board's left edge.
double cellX(double cells);
/// The pixel y of a point `cells` cells below the board's top edge.
double cellY(double cells);

/// The left edge x of a volume knob for volume 0 to 100, centred on its track.
double knobX(int volume);
