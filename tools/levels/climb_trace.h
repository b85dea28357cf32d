// climb_trace.h -- the solutions played key by key from a new game, with
// where each key leaves the player: what a test that plays the climb in the
// real window needs to know after every key.
#pragma once

#include "climb_solver.h"

#include <ostream>
#include <string>
#include <vector>

/// One key of the solutions and the board once it has stopped acting.
struct TracedMove {
    int floor = 0; // the floor the key is pressed on
    int index = 0; // 1 for the floor's first key
    char key = 'W';
    Landing landing;
    bool jumped = false;    // from a teleport pad, two cells
    bool pushed = false;    // a block was pushed
    bool blockFell = false; // ... onto a hole, and fell through it
};

/// Where the game starts (after the first floor has acted) and every key of
/// the solutions in order; stops early at a key the rules refuse.
struct ClimbTrace {
    Landing start;
    std::vector<TracedMove> moves;
    bool complete = false; // every key moved and the last one reached the ending
};

ClimbTrace traceSolutions(const LevelSet& set, const std::vector<FloorSolution>& solutions);

/// "start: floor 1 row 8 column 8", then per key
/// "floor 1 move 3 W: floor 1 row 5 column 8 (step)" or "...: ending (step, ladder)".
void printTrace(std::ostream& out, const ClimbTrace& trace);

/// The solve command with --trace; returns 0 when the trace reaches the ending.
int runTrace(const std::string& directory, std::ostream& out, std::ostream& err);
