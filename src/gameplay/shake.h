// shake.h -- drawing the board shifted by a whole-pixel offset.
#pragma once

/// Places every tile, block and the player on its cell shifted by (dx, dy)
/// fifths of a cell, truncated to whole pixels; (0, 0) puts everything back.
void shakeBoard(int dx, int dy);
