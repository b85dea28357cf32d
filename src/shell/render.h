// render.h -- drawing one frame.
#pragma once

/// Draws the menu page or the board, then the overlays (with the ending texts
/// in the marker's place), and shows the frame; the display call paces the loop.
void renderFrame();
