// climb_check.cpp -- soft-locks, dead floors, loops and bad arrivals.
#include "climb_check.h"

#include "climb_describe.h"
#include "gameplay/rules.h"

#include <map>
#include <set>

// Runs a breadth-first search backwards from every Ending node over reversed edges. A node is
// marked once any of its successors is marked, so in the end exactly the nodes with some path to
// an ending are true.
std::vector<bool> nodesReachingEnding(const ClimbGraph& graph) {
    const std::size_t count = graph.nodes.size();
    const ClimbSources sources = sourcesOf(graph);
    std::vector<bool> reaches(count, false);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t node = 0; node < count; ++node)
        if (graph.nodes[node].rest == Rest::Ending) {
            reaches[node] = true;
            queue.push_back(node);
        }
    // The queue is a vector read by index and never popped. The incoming edges of node n are the
    // slots firstInto[n] up to firstInto[n+1], and from[i] gives each edge's source.
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (std::uint32_t i = sources.firstInto[queue[next]];
             i < sources.firstInto[queue[next] + 1]; ++i)
            if (!reaches[sources.from[i]]) {
                reaches[sources.from[i]] = true;
                queue.push_back(sources.from[i]);
            }
    return reaches;
}

namespace {

/// Messages of one kind, listed per floor up to a limit and counted beyond it.
class FloorListing {
  public:
    explicit FloorListing(std::size_t shown) : shown_(shown) {}

    // Keeps the first shown_ messages per floor and only counts the rest; with shown_ at 0, only
    // counts are reported.
    void add(int floor, std::string message) {
        Entries& entries = byFloor_[floor];
        if (entries.listed.size() < shown_)
            entries.listed.push_back(std::move(message));
        else
            ++entries.more;
    }

    // std::map yields floors in ascending order. For example, with shown_ at 2 and five messages
    // on one floor, this gives two lines and then "3 more <kind> not listed".
    void appendTo(std::vector<std::string>& out, const std::string& kind) const {
        for (const auto& [floor, entries] : byFloor_) {
            for (const std::string& message : entries.listed)
                out.push_back(floorName(floor) + ": " + message);
            if (entries.more > 0)
                out.push_back(floorName(floor) + ": " + std::to_string(entries.more) + " more " +
                              kind + " not listed");
        }
    }

  private:
    struct Entries {
        std::vector<std::string> listed;
        std::size_t more = 0;
    };
    std::size_t shown_;
    std::map<int, Entries> byFloor_;
};

/// A floor change must put the player on a cell it can stand on and leave.
/// Each arrival cell is judged once, whatever the spike phase.
void checkArrival(const LevelSet& set, const ClimbGraph& graph, std::uint32_t node,
                  std::set<int>& judged, std::vector<std::string>& out) {
    const ClimbNode& here = graph.nodes[node];
    // Packs floor, row and column into one number. insert reports false for a cell already judged,
    // so other spike phases or block layouts arriving at the same cell add no duplicate messages.
    if (!judged
             .insert((here.floor * boardCells + here.player.row) * boardCells + here.player.column)
             .second)
        return;
    const LevelGrid& grid = set.grids[here.floor];
    if (!isWalkable(grid, here.player.row, here.player.column))
        out.push_back(floorName(here.floor) + ": the player arrives at " + cellName(here.player) +
                      ", a cell it cannot walk on");
    // A non-negative result from blockAt means a block stands on the arrival cell.
    if (blockAt(graph.blockSets[here.blockSet], here.player) >= 0)
        out.push_back(floorName(here.floor) + ": the player arrives at " + cellName(here.player) +
                      ", under a block");
}

std::string describeDeadEntry(const ClimbGraph& graph, std::uint32_t node) {
    const ClimbNode& here = graph.nodes[node];
    std::string text = "the ending cannot be reached once the floor is entered at " +
                       cellName(here.player) + " with spike phase " +
                       std::to_string(here.spikePhase);
    // A state first reached on the floor itself has no arrival route to show.
    if (graph.parent[node] == node || graph.parentEdge[node].changedFloor)
        text += ", arriving " + describeArrival(graph, node);
    return text;
}

// Only OnFloor nodes count as standing on a floor, so a floor seen only through Loop states is
// still reported.
void checkFloorsReached(const ClimbGraph& graph, std::vector<std::string>& out) {
    std::vector<bool> reached(floorCount, false);
    for (const ClimbNode& node : graph.nodes)
        if (node.rest == Rest::OnFloor)
            reached[node.floor] = true;
    for (int floor = 0; floor < floorCount; ++floor)
        if (!reached[floor])
            out.push_back(floorName(floor) + ": the player never stands on this floor");
}

} // namespace

// Messages come in this order: the new-game check, unreached floors, then ending and arrival
// problems in node order, and finally the grouped dead entries, loops and soft-locks.
std::vector<std::string> checkClimb(const LevelSet& set, const ClimbGraph& graph,
                                    std::size_t shownPerFloor) {
    std::vector<std::string> out;
    const std::vector<bool> reaches = nodesReachingEnding(graph);
    // Node 0 is the start of a new game, because exploreClimb interns that state first.
    if (!reaches[0])
        out.push_back("the ending cannot be reached from the start of a new game (floor 1, " +
                      cellName(gameStartCell) + ", spike phase 0)");
    checkFloorsReached(graph, out);
    std::set<int> judgedArrivals;
    FloorListing deadEntries(shownPerFloor), softLocks(shownPerFloor), loops(shownPerFloor);
    for (std::uint32_t node = 0; node < graph.nodes.size(); ++node) {
        const ClimbNode& here = graph.nodes[node];
        if (here.rest == Rest::Ending) {
            // An Ending node has exactly one outgoing edge, the new-game restart, so its first
            // edge leads to the restart state.
            const std::uint32_t restart = graph.edges[graph.firstEdge[node]].to;
            if (!reaches[restart])
                out.push_back("after the ending with the " + describeState(graph, node) +
                              ", a new game on floor 1 can no longer reach the ending");
        } else if (here.rest == Rest::Loop) {
            loops.add(here.floor, "endless loop: the player at " + cellName(here.player) +
                                      " drops and climbs back forever, reached " +
                                      describeArrival(graph, node));
        } else {
            // Arrival is checked for every entered node, including those that can still reach the
            // ending.
            if (graph.entered[node])
                checkArrival(set, graph, node, judgedArrivals, out);
            if (reaches[node])
                continue;
            // An unreachable state is a dead entry if it was entered from another floor. Otherwise
            // it was reached by moves on its own floor and is reported as a soft-lock, with the
            // keys that lead to it.
            if (graph.entered[node])
                deadEntries.add(here.floor, describeDeadEntry(graph, node));
            else
                softLocks.add(here.floor, "soft-lock: " + describeState(graph, node) + "; " +
                                              describeRoute(graph, node));
        }
    }
    deadEntries.appendTo(out, "dead entries");
    loops.appendTo(out, "loops");
    softLocks.appendTo(out, "soft-lock states");
    return out;
}
