// climb_measures.h -- what each floor asks of a player, measured: the
// mistakes it allows, whether its way up runs through other floors, how often
// its solution switches blocks, and which of its pieces change nothing.
#pragma once

#include "climb_solver.h"

#include <string>
#include <vector>

/// A pad, spike cell, hole or block of a floor.
struct FloorPiece {
    enum Kind { Pad, Spikes, Hole, Block } kind = Pad;
    CellPos cell;
};

/// "pad at row 3, column 4" and the like.
std::string pieceName(const FloorPiece& piece);

struct FloorMeasures {
    FloorSolution solution;
    std::size_t states = 0;         // states of the floor a player can reach in the climb
    std::size_t mistakeStates = 0;  // of those, entered by a mistake
    std::size_t softLocks = 0;      // states with no way off the floor (the check forbids them)
    std::vector<int> floorsVisited; // other floors the way up passes through, in order
    int boxChanges = 0;             // pushes that move another block than the push before
    bool spikeTiming = false;       // the way up would be shorter if the spikes never rose
    std::vector<FloorPiece> decorations; // pieces whose removal changes nothing that matters

    int moves() const { return static_cast<int>(solution.keys.size()); }
    /// The way up leaves the floor downward and comes back up.
    bool isTowerRoute() const { return solution.dropsBelow; }
    /// More than a stroll: a push, a jump, a wait for the spikes or a drop.
    bool asksSomething() const {
        return solution.pushes > 0 || solution.jumps > 0 || spikeTiming || isTowerRoute();
    }
};

struct ClimbMeasures {
    std::vector<FloorMeasures> floors; // one per floor, in order
    int wholeClimbMoves = -1;          // fewest keys from a new game to the ending
    int solutionMoves = 0;             // the floors' solutions added up
};

/// Measures every floor. Decorations are judged on the floor itself (from the
/// arrivals the climb gives it, and from its solution's start) and on every
/// floor whose way up passes through it (a pocket that a drop from above
/// enters belongs to that floor's puzzle), and only from floor `firstJudged`
/// on (1-based): the first floors teach one piece each.
ClimbMeasures measureClimb(const LevelSet& set, const ClimbGraph& graph,
                           const std::vector<FloorSolution>& solutions, int firstJudged);

/// The middle value of the moves of floors `first` to `last` (1-based).
double medianMoves(const ClimbMeasures& climb, int first, int last);

/// Spearman's rank correlation of floor number and the moves of its way up.
double rankCorrelation(const ClimbMeasures& climb);
