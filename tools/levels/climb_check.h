// climb_check.h -- proves a climb: the ending stays reachable from every state
// a player can get into, and no floor change loops or lands badly.
#pragma once

#include "climb_graph.h"

#include <string>
#include <vector>

/// For every node: the ending can still be reached from it.
std::vector<bool> nodesReachingEnding(const ClimbGraph& graph);

/// Every problem of play found in the explored climb, one message each,
/// naming the floor and the state. At most `shownPerFloor` states are listed
/// per floor and kind of problem; the rest are counted.
std::vector<std::string> checkClimb(const LevelSet& set, const ClimbGraph& graph,
                                    std::size_t shownPerFloor);
