// climb_solver.cpp -- breadth-first search for the way up, floor by floor.
#include "climb_solver.h"

#include <algorithm>
#include <limits>

namespace {

// Marks a node that has no edge leading to it in the current search; `start` gets it, so
// `traceBack` stops there.
constexpr std::uint32_t unseen = std::numeric_limits<std::uint32_t>::max();

// `via_` and `stamp_` are sized once to the graph and kept across floors. Each `solve` raises
// `round_`, so a stamp left by an earlier floor no longer counts as visited and neither array has
// to be cleared.
class FloorSolver {
  public:
    explicit FloorSolver(const ClimbGraph& graph)
        : graph_(graph), via_(graph.nodes.size(), unseen), stamp_(graph.nodes.size(), 0) {}

    /// The fewest keys from `start` to a node above `floor`; `start` is
    /// moved to that node.
    FloorSolution solve(int floor, std::uint32_t& start) {
        FloorSolution solution;
        solution.floor = floor;
        solution.start = start;
        ++round_;
        std::vector<std::uint32_t> queue{start};
        stamp_[start] = round_;
        via_[start] = unseen;
        // The queue grows while it is read, and reading it in order makes this a breadth-first
        // search, so the first node found above `floor` is one with the fewest keys.
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::uint32_t node = queue[next];
            if (isAbove(graph_.nodes[node], floor)) {
                // Counts the dequeued nodes, the goal included.
                solution.statesSearched = next + 1;
                traceBack(node, solution);
                start = node;
                return solution;
            }
            // A node's edges run from `firstEdge[node]` up to `firstEdge[node + 1]`, so
            // `firstEdge` holds one more entry than there are nodes.
            for (std::uint32_t e = graph_.firstEdge[node]; e < graph_.firstEdge[node + 1]; ++e)
                visit(e, queue);
        }
        solution.statesSearched = queue.size();
        return solution;
    }

  private:
    void visit(std::uint32_t edge, std::vector<std::uint32_t>& queue) {
        const ClimbEdge& step = graph_.edges[edge];
        // Edges with `newGameKey` are never followed, so a way up never restarts the game.
        if (step.key == newGameKey || stamp_[step.to] == round_)
            return;
        stamp_[step.to] = round_;
        via_[step.to] = edge;
        queue.push_back(step.to);
    }

    void traceBack(std::uint32_t goal, FloorSolution& solution) const {
        solution.solved = true;
        // Walks back from the goal edge by edge, so keys are gathered last first and reversed
        // below.
        for (std::uint32_t node = goal; via_[node] != unseen;) {
            const ClimbEdge& step = graph_.edges[via_[node]];
            solution.keys += directionKeys[step.key];
            solution.pushes += step.pushed;
            solution.jumps += step.teleported;
            node = sourceOf(via_[node]);
            solution.dropsBelow |= graph_.nodes[node].floor < solution.floor;
        }
        std::reverse(solution.keys.begin(), solution.keys.end());
    }

    std::uint32_t sourceOf(std::uint32_t edge) const {
        // The owner of `edge` is the last node whose first edge is not after it. For example, with
        // `firstEdge` {0, 3, 3, 5} and edge 3, `upper_bound` stops at index 3 and node 2 owns it;
        // node 1 has no edges and is skipped.
        auto after = std::upper_bound(graph_.firstEdge.begin(), graph_.firstEdge.end(), edge);
        return static_cast<std::uint32_t>(after - graph_.firstEdge.begin() - 1);
    }

    const ClimbGraph& graph_;
    std::vector<std::uint32_t> via_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t round_ = 0;
};

} // namespace

std::vector<FloorSolution> solveFloors(const ClimbGraph& graph) {
    std::vector<FloorSolution> solutions;
    FloorSolver solver(graph);
    // Node 0 is where a new game starts; each `solve` moves `at` to where its floor was left.
    std::uint32_t at = 0;
    for (int floor = 0; floor < floorCount; ++floor) {
        // The previous way up already landed above this floor, so there is nothing to solve and it
        // counts as passed through.
        if (graph.nodes[at].floor > floor) {
            FloorSolution skipped;
            skipped.floor = floor;
            skipped.solved = skipped.passedThrough = true;
            solutions.push_back(skipped);
            continue;
        }
        solutions.push_back(solver.solve(floor, at));
        // With no way up there is no node to start the next floor from, so the list ends here.
        if (!solutions.back().solved)
            break;
    }
    return solutions;
}
