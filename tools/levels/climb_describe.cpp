// climb_describe.cpp -- words for states and routes of the climb.
#include "climb_describe.h"

// Floors are 0-based internally but named 1-based. Any value from floorCount upward is the ending,
// which intern uses as the floor of Ending nodes.
std::string floorName(int floor) {
    if (floor >= floorCount)
        return "the ending";
    return "floor " + std::to_string(floor + 1) + " (" + levelFileName(floor) + ")";
}

std::string cellName(CellPos cell) {
    return "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column);
}

std::string describeState(const ClimbGraph& graph, std::uint32_t node) {
    const ClimbNode& here = graph.nodes[node];
    std::string text =
        "player at " + cellName(here.player) + ", spike phase " + std::to_string(here.spikePhase);
    // Only OnFloor nodes have a real block set; the others keep blockSet 0, so their blocks are
    // not listed.
    if (here.rest != Rest::OnFloor)
        return text;
    const std::vector<CellPos>& blocks = graph.blockSets[here.blockSet];
    if (blocks.empty())
        return text + ", no blocks";
    text += ", blocks at ";
    for (std::size_t i = 0; i < blocks.size(); ++i)
        text += (i ? "; " : "") + cellName(blocks[i]);
    return text;
}

namespace {

/// The keys played on a floor since it was entered, and the entered state.
struct Route {
    std::uint32_t entry = 0;
    std::string keys;
};

// Walks the parent chain back until it reaches the root (a node that is its own parent) or a node
// entered by a floor change. Each step's key is inserted at the front, so the keys read in play
// order.
Route routeSinceEntry(const ClimbGraph& graph, std::uint32_t node) {
    Route route{node, ""};
    while (graph.parent[route.entry] != route.entry &&
           !graph.parentEdge[route.entry].changedFloor) {
        route.keys.insert(route.keys.begin(), directionKeys[graph.parentEdge[route.entry].key]);
        route.entry = graph.parent[route.entry];
    }
    return route;
}

std::string routeWords(const ClimbGraph& graph, const Route& route) {
    const ClimbNode& entry = graph.nodes[route.entry];
    std::string text = "entered at " + cellName(entry.player) + " with spike phase " +
                       std::to_string(entry.spikePhase);
    // When the node is itself the entry, no keys follow.
    return route.keys.empty() ? text : text + ", then " + route.keys;
}

} // namespace

std::string describeRoute(const ClimbGraph& graph, std::uint32_t node) {
    return routeWords(graph, routeSinceEntry(graph, node));
}

// There are three cases. The root is a new game; a newGameKey edge is a restart after the ending;
// anything else is a move off another floor, described by that floor's route.
std::string describeArrival(const ClimbGraph& graph, std::uint32_t node) {
    const std::uint32_t from = graph.parent[node];
    if (from == node)
        return "at the start of a new game";
    if (graph.parentEdge[node].key == newGameKey)
        return "in a new game after the ending with the " + describeState(graph, from);
    Route route = routeSinceEntry(graph, from);
    // Appends the key of the floor-changing move itself, so the route ends with the step that left
    // the previous floor.
    route.keys += directionKeys[graph.parentEdge[node].key];
    return "from " + floorName(graph.nodes[from].floor) + ", " + routeWords(graph, route);
}
