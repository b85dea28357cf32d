// climb_step.h -- one move of the whole climb, from the game's pure rules:
// the move, the falling blocks, and the floor changes that follow.
#pragma once

#include "levels/level_set.h"

#include <vector>

/// Where the player is in the climb, as far as play is concerned.
struct ClimbState {
    int floor = 0;
    CellPos player;
    std::vector<CellPos> blocks; // the blocks of this floor as they stand now
    int spikePhase = 0;
};

/// Where a move or an entry leaves the player once the board has stopped.
enum class Rest {
    OnFloor, // standing, ready for the next move
    Ending,  // climbed past the last floor
    Loop,    // dropping and climbing back without end; `state.floor` is where it repeats
};

struct Landing {
    Rest rest = Rest::OnFloor;
    ClimbState state;
    bool changedFloor = false; // the floor was left (and whatever was on it reset)
};

/// The unit step of a key: 0 W (up), 1 A (left), 2 S (down), 3 D (right).
constexpr int directionCount = 4;
constexpr char directionKeys[directionCount] = {'W', 'A', 'S', 'D'};

/// The direction of a key, W/A/S/D in either case, or -1 for any other.
int directionOfKey(char key);

struct MoveResult {
    bool moved = false;
    bool pushed = false;
    bool teleported = false;
    CellPos pushedFrom; // the pushed block's cell before and after the move (when pushed)
    CellPos pushedTo;
    Landing landing; // meaningful when moved
};

/// Enters `floor` with its blocks fresh from the file and lets the board act:
/// blocks on holes fall, and the player's cell may send it on to other floors.
Landing enterFloor(const LevelSet& set, int floor, CellPos player, int spikePhase);

/// Plays one key on the state: the move, the spike step, then the board.
MoveResult applyMove(const LevelSet& set, const ClimbState& state, int direction);
