// climb_graph.cpp -- breadth-first exploration of the climb's states.
#include "climb_graph.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

/// Interns states as they are found, so each is explored once.
class ClimbExplorer {
  public:
    // Each new node's floor is passed to counter_, which is built with maxStates.
    ClimbExplorer(const LevelSet& set, std::size_t maxStates) : set_(set), counter_(maxStates) {}

    // Breadth-first: nodes grows while the loop runs, so each node is expanded in discovery order.
    // firstEdge[n] is pushed before expanding n, which makes its edges the range firstEdge[n] to
    // firstEdge[n+1]; the push after the loop closes the last range.
    ClimbGraph run() {
        std::uint32_t start = intern(enterFloor(set_, 0, gameStartCell, 0));
        // The root is its own parent; routeSinceEntry and describeArrival stop on that mark.
        graph_.parent[start] = start;
        graph_.entered[start] = true;
        for (std::uint32_t node = 0; node < graph_.nodes.size(); ++node) {
            graph_.firstEdge.push_back(static_cast<std::uint32_t>(graph_.edges.size()));
            expand(node);
        }
        graph_.firstEdge.push_back(static_cast<std::uint32_t>(graph_.edges.size()));
        return std::move(graph_);
    }

  private:
    void expand(std::uint32_t node) {
        // A copy, not a reference: addEdge may append to nodes and move its storage.
        const ClimbNode here = graph_.nodes[node];
        if (here.rest == Rest::Ending) {
            // The player's cell and the spike phase survive the ending.
            addEdge(node, ClimbEdge{0, newGameKey, false, false, true},
                    enterFloor(set_, 0, here.player, here.spikePhase));
            return;
        }
        // Loop nodes get no edges, so they can reach the ending only by being one.
        if (here.rest == Rest::Loop)
            return;
        const ClimbState state = stateOf(graph_, node);
        for (int direction = 0; direction < directionCount; ++direction) {
            MoveResult move = applyMove(set_, state, direction);
            if (move.moved)
                addEdge(node,
                        ClimbEdge{0, static_cast<std::uint8_t>(direction), move.pushed,
                                  move.teleported, move.landing.changedFloor},
                        move.landing);
        }
    }

    // edge.to equals the old node count only when intern has just appended the node. Only that
    // first discovery sets the parent, so parents form a breadth-first tree, and each route has
    // the fewest moves from the start.
    void addEdge(std::uint32_t from, ClimbEdge edge, const Landing& landing) {
        const std::size_t known = graph_.nodes.size();
        edge.to = intern(landing);
        if (edge.to == known) {
            graph_.parent[edge.to] = from;
            graph_.parentEdge[edge.to] = edge;
        }
        // Set for every floor-changing edge into the node, even when the node was first found by
        // an ordinary move.
        if (edge.changedFloor)
            graph_.entered[edge.to] = true;
        graph_.edges.push_back(edge);
    }

    std::uint32_t internBlocks(std::vector<CellPos> blocks) {
        // Which of two blocks on one cell is pushed cannot matter: only the
        // layout counts, so it is kept in one order.
        std::sort(blocks.begin(), blocks.end(), [](CellPos a, CellPos b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        // The key is the text of the sorted positions, so identical layouts share one block-set
        // id.
        std::string key;
        for (const CellPos& block : blocks)
            key += std::to_string(block.column) + "," + std::to_string(block.row) + ";";
        auto [it, added] =
            blockIds_.try_emplace(key, static_cast<std::uint32_t>(graph_.blockSets.size()));
        if (added)
            graph_.blockSets.push_back(std::move(blocks));
        return it->second;
    }

    std::uint32_t intern(const Landing& landing) {
        const ClimbState& state = landing.state;
        // Ending nodes get floor floorCount. Only OnFloor nodes intern their blocks; the others
        // keep block set 0, so different blocks do not split them into separate nodes.
        ClimbNode node{landing.rest, landing.rest == Rest::Ending ? floorCount : state.floor,
                       state.player, state.spikePhase, 0};
        if (landing.rest == Rest::OnFloor)
            node.blockSet = internBlocks(state.blocks);
        auto [it, added] =
            nodeIds_.try_emplace(keyOf(node), static_cast<std::uint32_t>(graph_.nodes.size()));
        // A new node grows nodes, parent, parentEdge and entered together, keeping the four
        // vectors indexed alike.
        if (added) {
            counter_.add(node.floor);
            graph_.nodes.push_back(node);
            graph_.parent.push_back(0);
            graph_.parentEdge.emplace_back();
            graph_.entered.push_back(false);
        }
        return it->second;
    }

    // Packs the fields into bit ranges: rest from bit 62, floor from bit 52, cell from bit 42,
    // spike phase from bit 36, and block set below. For example, floor 2, cell 10, phase 1 and
    // block set 5 give (2<<52)|(10<<42)|(1<<36)|5.
    static std::uint64_t keyOf(const ClimbNode& node) {
        const auto cell =
            static_cast<std::uint64_t>(node.player.row * boardCells + node.player.column);
        return static_cast<std::uint64_t>(node.rest) << 62 |
               static_cast<std::uint64_t>(node.floor) << 52 | cell << 42 |
               static_cast<std::uint64_t>(node.spikePhase) << 36 | node.blockSet;
    }

    const LevelSet& set_;
    StateCounter counter_;
    ClimbGraph graph_;
    std::unordered_map<std::string, std::uint32_t> blockIds_;
    std::unordered_map<std::uint64_t, std::uint32_t> nodeIds_;
};

} // namespace

ClimbGraph exploreClimb(const LevelSet& set, std::size_t maxStates) {
    return ClimbExplorer(set, maxStates).run();
}

// Rebuilds a full state, copying the node's block positions out of the shared block sets.
ClimbState stateOf(const ClimbGraph& graph, std::uint32_t node) {
    const ClimbNode& here = graph.nodes[node];
    return ClimbState{here.floor, here.player, graph.blockSets[here.blockSet], here.spikePhase};
}

// Groups edges by their target with a counting sort. For example, 2, 0 and 1 edges into nodes 0, 1
// and 2 give firstInto [0,2,2,3]. into holds each edge's index and from holds its source node.
ClimbSources sourcesOf(const ClimbGraph& graph) {
    const std::size_t count = graph.nodes.size();
    ClimbSources sources;
    sources.firstInto.assign(count + 1, 0);
    for (const ClimbEdge& edge : graph.edges)
        ++sources.firstInto[edge.to + 1];
    for (std::size_t i = 0; i < count; ++i)
        sources.firstInto[i + 1] += sources.firstInto[i];
    sources.into.resize(graph.edges.size());
    sources.from.resize(graph.edges.size());
    // filled holds the next free slot for each target and starts at firstInto.
    std::vector<std::uint32_t> filled(sources.firstInto.begin(), sources.firstInto.end() - 1);
    for (std::uint32_t node = 0; node < count; ++node)
        for (std::uint32_t e = graph.firstEdge[node]; e < graph.firstEdge[node + 1]; ++e) {
            const std::uint32_t slot = filled[graph.edges[e].to]++;
            sources.into[slot] = e;
            sources.from[slot] = node;
        }
    return sources;
}
