// tile_events.h -- how the board reacts to where the player and the blocks stand.
#pragma once

/// Starts a block's fall, re-textures the spikes, puts the blocks on their
/// cells, and sends the player down a hole or raised spikes, up a ladder, or
/// into the ending. Runs in every idle frame on the board.
void checkTileEvents();
