// move_selection.h -- naming the next move from the held W/A/S/D keys.
#pragma once

/// Names a move from the held keys (opposite keys cancel; a held vertical and
/// horizontal key alternate, walking a staircase), copies currentAction into
/// lastMove, and puts the player's shape back on its cell.
void chooseMove();
