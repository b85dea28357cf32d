// movement.h -- carrying out one move attempt on the board.
#pragma once

/// Tries the move by (dx, dy) on the current floor: moves the player's cell,
/// pushes a block, or jumps two cells from a pad, and leaves playerMoved,
/// pushingBlock, pushedIndex, teleporting and spikeStepPending for the animation.
void tryMove(int dx, int dy);
