// climb_measures.h -- what each floor asks of a player, measured: the
// mistakes it allows and what they cost, whether its way up runs through other
// floors, how often its solution switches blocks or waits, how like another
// floor it looks, and which of its pieces change nothing.
#pragma once

#include "climb_mistakes.h"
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
    /// Moves of the way up spent going back and forth: a plain step (no push,
    /// jump or floor change) followed by the reverse step back to the same
    /// cell counts 2. Back-and-forths share no move: "DAD" is 2, "DADA" 4.
    int waits = 0;
    MistakeCost mistakeCost;             // the way back from the floor's mistake states
    int likest = -1;                     // the judged floor whose walls are most like this one's
    int alikeCells = 0;                  // of the 64 inner cells, wall on both or open on both
    bool spikeTiming = false;            // the way up would be shorter if the spikes never rose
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
    int solutionWaits = 0;             // their waits added up
};

/// Measures every floor. Likeness is judged among the floors from
/// `firstJudged` on. Decorations are judged on the floor itself (from the
/// arrivals the climb gives it, and from its solution's start) and on every
/// floor whose way up passes through it (a pocket that a drop from above
/// enters belongs to that floor's puzzle), and only from floor `firstJudged`
/// on (1-based): the first floors teach one piece each.
ClimbMeasures measureClimb(const LevelSet& set, const ClimbGraph& graph,
                           const std::vector<FloorSolution>& solutions, int firstJudged);

/// The inner cells of a board: rows and columns 1 to 8, inside the frame.
constexpr int innerCells = 64;

/// The inner cells that are wall on both floors or open on both; a wall is
/// any cell the player cannot walk on.
int alikeInnerCells(const LevelGrid& a, const LevelGrid& b);

/// The middle value of the moves of floors `first` to `last` (1-based).
double medianMoves(const ClimbMeasures& climb, int first, int last);

/// Spearman's rank correlation of floor number and the moves of its way up.
double rankCorrelation(const ClimbMeasures& climb);
