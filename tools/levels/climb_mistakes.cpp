// climb_mistakes.cpp -- the way back from each floor's mistake states, by one
// breadth-first search per floor over the climb's edges turned round.
#include "climb_mistakes.h"

#include "floor_search.h"

#include <algorithm>

namespace {

/// A floor's states in the climb, numbered 0..n-1 for the floor search's
/// judgement, with their moves on the floor and their moves up.
struct FloorNodes {
    // Maps each local index (0..n-1, as judgeFloorStates numbers the floor's states) back to its
    // node in the whole climb's graph.
    std::vector<std::uint32_t> nodes; // local index -> climb node
    // For each local state, the states its floor-keeping moves lead to, given as local indices.
    FloorMoves moves;
    // True for a local state with at least one floor-changing edge that lands above this floor;
    // drops, loops and returns to the same floor do not count.
    std::vector<bool> exitsUp;
};

// Two passes: the first numbers every OnFloor node within its floor, in graph order, and records
// the number in `local`; the second reads edges, which can point at nodes numbered later, so it
// needs every number assigned first. Ending and loop nodes belong to no floor.
std::vector<FloorNodes> floorsOf(const ClimbGraph& graph) {
    std::vector<FloorNodes> floors(floorCount);
    std::vector<std::size_t> local(graph.nodes.size(), 0);
    for (std::uint32_t node = 0; node < graph.nodes.size(); ++node) {
        const ClimbNode& here = graph.nodes[node];
        if (here.rest != Rest::OnFloor)
            continue;
        local[node] = floors[here.floor].nodes.size();
        floors[here.floor].nodes.push_back(node);
    }
    for (int floor = 0; floor < floorCount; ++floor) {
        FloorNodes& nodes = floors[floor];
        nodes.moves.resize(nodes.nodes.size());
        nodes.exitsUp.assign(nodes.nodes.size(), false);
        for (std::size_t at = 0; at < nodes.nodes.size(); ++at) {
            const std::uint32_t node = nodes.nodes[at];
            for (std::uint32_t e = graph.firstEdge[node]; e < graph.firstEdge[node + 1]; ++e) {
                const ClimbEdge& edge = graph.edges[e];
                // An edge without a floor change is taken as a move on this floor and stored as a
                // local index; a floor change only counts as an exit when it climbs.
                if (!edge.changedFloor)
                    nodes.moves[at].push_back(local[edge.to]);
                else if (isAbove(graph.nodes[edge.to], floor))
                    nodes.exitsUp[at] = true;
            }
        }
    }
    return floors;
}

/// Searches back from the good states of one floor. `distance` is the fewest
/// moves from a node to a good state; `highest` the highest lowest floor over
/// all such shortest ways (how little a shortest way back has to go down).
class WayBackSearch {
  public:
    // Per-node arrays are sized once for the whole graph and reused for every floor; run resets
    // only what it touched.
    WayBackSearch(const ClimbGraph& graph, const ClimbSources& sources)
        : graph_(graph), sources_(sources), distance_(graph.nodes.size(), -1),
          highest_(graph.nodes.size(), 0), isMistake_(graph.nodes.size(), false) {}

    // Seeds every good state at distance 0, searches backward, and summarises before clearing
    // `distance_` and `isMistake_`, because the summary reads them and the next floor needs them
    // unset.
    MistakeCost run(int floor, const FloorNodes& nodes) {
        const FloorVerdicts verdicts = judgeFloorStates(nodes.moves, nodes.exitsUp);
        std::vector<std::uint32_t> mistakes;
        std::vector<std::uint32_t> queue;
        touched_.clear();
        for (std::size_t at = 0; at < nodes.nodes.size(); ++at) {
            if (verdicts.mistake[at]) {
                mistakes.push_back(nodes.nodes[at]);
                isMistake_[nodes.nodes[at]] = true;
            }
            if (verdicts.canClimb[at])
                reach(nodes.nodes[at], 0, floor, queue);
        }
        search(queue, mistakes);
        MistakeCost cost = summarise(floor, mistakes);
        for (std::uint32_t node : touched_)
            distance_[node] = -1;
        for (std::uint32_t node : mistakes)
            isMistake_[node] = false;
        return cost;
    }

  private:
    void reach(std::uint32_t node, int distance, int highest, std::vector<std::uint32_t>& queue) {
        distance_[node] = distance;
        // The lowest floor on the way from this node to a good state. For example, a floor-5
        // mistake whose shortest way back drops to floor 3 gets 3, so deepestDown is 5 - 3 = 2.
        highest_[node] = std::min(graph_.nodes[node].floor, highest);
        touched_.push_back(node);
        queue.push_back(node);
    }

    /// Breadth-first over incoming edges; stops once the layer after the
    /// last mistake state found is complete.
    void search(std::vector<std::uint32_t>& queue, const std::vector<std::uint32_t>& mistakes) {
        // With no mistake states, lastLayer starts at 0, and the first seed (distance 0) ends the
        // search at once.
        std::size_t unfound =
            std::count_if(mistakes.begin(), mistakes.end(),
                          [&](std::uint32_t node) { return distance_[node] < 0; });
        int lastLayer = unfound == 0 ? 0 : -1;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::uint32_t node = queue[next];
            // Nodes at the last mistake's distance need no expansion. Every shortest path into
            // them comes from the layer before, which is fully expanded by then, so their
            // `highest_` is already final.
            if (lastLayer >= 0 && distance_[node] >= lastLayer)
                break;
            for (std::uint32_t i = sources_.firstInto[node]; i < sources_.firstInto[node + 1];
                 ++i) {
                // A way back never passes through the restart after the ending.
                if (graph_.edges[sources_.into[i]].key == newGameKey)
                    continue;
                const std::uint32_t from = sources_.from[i];
                if (distance_[from] < 0) {
                    reach(from, distance_[node] + 1, highest_[node], queue);
                    if (isMistake_[from] && --unfound == 0)
                        lastLayer = distance_[from];
                } else if (distance_[from] == distance_[node] + 1) {
                    // Another predecessor with an equally short way: the way that goes down least
                    // wins. For example, a floor-5 node reached first with highest 3, then again
                    // with highest 4, keeps 4.
                    highest_[from] = std::max(highest_[from],
                                              std::min(graph_.nodes[from].floor, highest_[node]));
                }
            }
        }
    }

    // Mistake states the search never reached count as stranded and are left out of worst,
    // deepestDown and the median.
    MistakeCost summarise(int floor, const std::vector<std::uint32_t>& mistakes) const {
        MistakeCost cost;
        cost.mistakeStates = mistakes.size();
        std::vector<int> ways;
        for (std::uint32_t node : mistakes) {
            const int moves = distance_[node];
            if (moves < 0) {
                ++cost.stranded;
                continue;
            }
            ways.push_back(moves);
            cost.worst = std::max(cost.worst, moves);
            cost.deepestDown = std::max(cost.deepestDown, floor - highest_[node]);
        }
        cost.median = medianOf(ways);
        return cost;
    }

    const ClimbGraph& graph_;
    const ClimbSources& sources_;
    std::vector<int> distance_;
    std::vector<int> highest_;
    std::vector<bool> isMistake_; // of the floor searched now
    std::vector<std::uint32_t> touched_;
};

} // namespace

// Takes its argument by value, so sorting leaves the caller's values alone. {3,1,2} gives 2;
// {4,1,3,2} sorts to 1,2,3,4 and gives (2+3)/2 = 2.5.
double medianOf(std::vector<int> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Sources and floor lists are built once for all floors. Costs are indexed by floor number, which
// is how measureClimb reads them.
std::vector<MistakeCost> mistakeCosts(const ClimbGraph& graph) {
    const ClimbSources sources = sourcesOf(graph);
    const std::vector<FloorNodes> floors = floorsOf(graph);
    WayBackSearch search(graph, sources);
    std::vector<MistakeCost> costs;
    for (int floor = 0; floor < floorCount; ++floor)
        costs.push_back(search.run(floor, floors[floor]));
    return costs;
}
