// climb_mistakes.h -- what a mistake costs: the fewest moves from a mistake
// state back to a state of its floor from which the floor above can be
// reached again, found in the whole climb's graph.
#pragma once

#include "climb_graph.h"

#include <cstddef>
#include <vector>

/// The way back from a floor's mistake states.
///
/// A mistake state of a floor is one its own moves (those that stay on the
/// floor) enter by a mistake, as `judgeFloorStates` defines it. A good state
/// is a state of the same floor from which the floor above can be reached
/// without leaving the floor (it is never a mistake state). A mistake state's
/// way back is a shortest path in the climb's graph from it to any good state
/// of its floor: it drops through a hole or rising spikes to the floor(s)
/// below, which rebuilds the floor, and climbs back. The new game after the
/// ending is no part of a way back.
struct MistakeCost {
    std::size_t mistakeStates = 0; // the floor's mistake states in the climb
    std::size_t stranded = 0;      // of those, with no way back at all
    int worst = -1;                // the longest way back, in moves (-1: none)
    int deepestDown = 0;           // most floors below this one any shortest way back must visit
    double median = 0;             // the middle way back (of those that have one)
};

/// One entry per floor. One reverse breadth-first search per floor, from
/// all its good states at once over the graph's edges turned round.
std::vector<MistakeCost> mistakeCosts(const ClimbGraph& graph);

/// The middle value (the mean of the two middle ones for an even count);
/// 0 for none.
double medianOf(std::vector<int> values);
