// floor_search.h -- searches over one floor with the game's rules, without the
// whole climb: the shortest way up from a state, and every state a floor's
// arrivals lead to, judged by where each can still go.
//
// The level tool measures floors with these, and compares a floor with a
// copy of itself where one pad, spike cell, hole or block is taken away.
#pragma once

#include "climb_step.h"
#include "search_cap.h"

#include <cstddef>
#include <vector>

/// The fewest keys from `start` to any floor above `start.floor` (or the
/// ending), through whichever floors the way passes; -1 when there is none.
/// Throws SearchCapReached past `maxStates`.
int shortestWayUp(const LevelSet& set, const ClimbState& start,
                  std::size_t maxStates = defaultMaxStates);

/// A floor's states as its arrivals lead to them, played on the floor only:
/// a move that leaves the floor ends the play there.
struct FloorPlay {
    std::size_t states = 0;        // states of the floor the arrivals lead to
    std::size_t mistakeStates = 0; // states entered by a mistake (see below)
    std::size_t softLocks = 0;     // states with no way off the floor at all
};

/// A floor's states as indices 0..n-1 and, for each, the states one move on
/// the floor leads to (moves that leave the floor are not in it).
using FloorMoves = std::vector<std::vector<std::size_t>>;

/// What each state of a floor can still do, played on the floor only.
struct FloorVerdicts {
    std::vector<bool> canClimb; // the floor above can be reached without leaving the floor
    std::vector<bool> mistake;  // entered by a mistake: one move from a state that can climb
                                // into one that cannot
};

/// Judges a floor's states from its moves and from which states have a move
/// up (to a floor above or the ending). The one definition of a mistake.
FloorVerdicts judgeFloorStates(const FloorMoves& moves, const std::vector<bool>& exitsUp);

/// Plays `floor` from each arrival (cell and spike phase; the floor's blocks
/// fresh from its file). A mistake is a move from a state that can still
/// reach the floor above without leaving the floor into one that cannot.
/// Throws SearchCapReached past `maxStates`.
FloorPlay playFloor(const LevelSet& set, int floor, const std::vector<ClimbState>& arrivals,
                    std::size_t maxStates = defaultMaxStates);
