// climb_graph.h -- every state a player can reach in the whole climb, found
// breadth-first from the start of a new game, with the moves between them.
#pragma once

#include "climb_step.h"
#include "search_cap.h"

#include <cstdint>
#include <vector>

constexpr int newGameKey = directionCount; // the edge from the ending back to floor 1

/// A reachable state. Ending and loop states carry the player's cell and the
/// spike phase only; an ending state stands on floor `floorCount`.
struct ClimbNode {
    Rest rest = Rest::OnFloor;
    int floor = 0;
    CellPos player;
    int spikePhase = 0;
    std::uint32_t blockSet = 0; // index into ClimbGraph::blockSets
};

struct ClimbEdge {
    std::uint32_t to = 0;
    std::uint8_t key = 0; // direction 0..3, or newGameKey
    bool pushed = false;
    bool teleported = false;
    bool changedFloor = false;
};

struct ClimbGraph {
    std::vector<ClimbNode> nodes;                // in breadth-first order; node 0 is the start
    std::vector<std::vector<CellPos>> blockSets; // distinct block layouts, sorted
    std::vector<std::uint32_t> firstEdge;        // node i's edges: [firstEdge[i], firstEdge[i+1])
    std::vector<ClimbEdge> edges;
    std::vector<std::uint32_t> parent; // the node it was first reached from (itself for the start)
    std::vector<ClimbEdge> parentEdge; // the edge that first reached it
    std::vector<bool> entered;         // reached by a floor change (or the start)
};

/// The node stands above `floor`: on a higher floor, or past the last one.
inline bool isAbove(const ClimbNode& node, int floor) {
    return node.rest != Rest::Loop && node.floor > floor;
}

/// Every edge, listed by the node it leads to: node i's incoming edges are
/// edges[into[firstInto[i]] .. into[firstInto[i+1]]) and come from from[...].
struct ClimbSources {
    std::vector<std::uint32_t> firstInto;
    std::vector<std::uint32_t> into; // edge indices, grouped by target
    std::vector<std::uint32_t> from; // the source node of into[k]
};

ClimbSources sourcesOf(const ClimbGraph& graph);

/// Explores the climb from floor 1, row 8, column 8, spike phase 0. After an
/// ending a new game starts on floor 1 on the ending's cell and phase.
/// Throws SearchCapReached when the climb has `maxStates` states or more.
ClimbGraph exploreClimb(const LevelSet& set, std::size_t maxStates = defaultMaxStates);

/// The state a node stands for (its blocks included).
ClimbState stateOf(const ClimbGraph& graph, std::uint32_t node);

constexpr CellPos gameStartCell{8, 8};
