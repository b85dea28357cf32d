// floor_search.cpp -- breadth-first searches over states built on the fly.
#include "floor_search.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

/// One string per state, with the blocks in one order: two layouts that only
/// differ in which block is which play the same.
std::string keyOf(const Landing& landing) {
    const ClimbState& state = landing.state;
    // The sort works on this copy, so the landing's own block order stays as it is.
    std::vector<CellPos> blocks = state.blocks;
    // Blocks are ordered by row, then column, so the layouts {(2,5),(1,7)} and {(1,7),(2,5)} give
    // the same key.
    std::sort(blocks.begin(), blocks.end(), [](CellPos a, CellPos b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    // The key is five fixed leading chars followed by two per block, so states with different
    // block counts also differ in length.
    std::string key{static_cast<char>(landing.rest), static_cast<char>(state.floor),
                    static_cast<char>(state.player.row), static_cast<char>(state.player.column),
                    static_cast<char>(state.spikePhase)};
    for (const CellPos& block : blocks) {
        key += static_cast<char>(block.row);
        key += static_cast<char>(block.column);
    }
    return key;
}

// The ending counts as above every floor; a landing that rests on a lower or the same floor, or
// that loops, does not.
bool isAbove(const Landing& landing, int floor) {
    return landing.rest == Rest::Ending ||
           (landing.rest == Rest::OnFloor && landing.state.floor > floor);
}

/// The states of one floor and the moves between them; a move off the floor
/// is kept as a flag on its source instead.
struct FloorGraph {
    // The vectors are indexed by state id and kept at the same length, since intern appends to all
    // four together.
    std::vector<Landing> states;
    // The same target can appear more than once when two directions lead to one state.
    FloorMoves moves; // in-floor successors
    std::vector<bool> exitsUp;
    std::vector<bool> exitsDown; // leaves downward, or loops
};

class FloorExplorer {
  public:
    // counter_ is sized to this one exploration, so maxStates caps only the states of this floor's
    // graph.
    FloorExplorer(const LevelSet& set, int floor, std::size_t maxStates)
        : set_(set), floor_(floor), counter_(maxStates) {}

    // The states found from the arrivals seed a breadth-first pass. The loop re-reads size()
    // because expand appends, so it ends once every state found has been expanded.
    FloorGraph run(const std::vector<ClimbState>& arrivals) {
        for (const ClimbState& arrival : arrivals)
            visitArrival(enterFloor(set_, floor_, arrival.player, arrival.spikePhase));
        for (std::size_t at = 0; at < graph_.states.size(); ++at)
            expand(at);
        // graph_ is handed out by move, so one explorer serves one run.
        return std::move(graph_);
    }

  private:
    void visitArrival(const Landing& landing) {
        // Arrivals that fall through, loop or end the climb at once become no state of this floor.
        if (landing.rest == Rest::OnFloor && landing.state.floor == floor_)
            intern(landing);
    }

    void expand(std::size_t at) {
        for (int direction = 0; direction < directionCount; ++direction) {
            // This is a copy, not a reference, because intern pushes into graph_.states and may
            // reallocate it.
            const ClimbState state = graph_.states[at].state;
            MoveResult move = applyMove(set_, state, direction);
            if (!move.moved)
                continue;
            // Only moves that stay on the floor become edges; any floor change is reduced to a
            // flag on the source state.
            if (!move.landing.changedFloor) {
                const std::size_t to = intern(move.landing); // may grow graph_.moves
                graph_.moves[at].push_back(to);
            } else if (isAbove(move.landing, floor_))
                graph_.exitsUp[at] = true;
            else
                graph_.exitsDown[at] = true;
        }
    }

    std::size_t intern(const Landing& landing) {
        // The next free index is offered as the id. If the key is already known, the existing id
        // is returned and nothing is added.
        auto [it, added] = ids_.try_emplace(keyOf(landing), graph_.states.size());
        if (added) {
            // The count comes before the push_back, so a state that hits the cap throws before it
            // is stored.
            counter_.add(landing.state.floor);
            graph_.states.push_back(landing);
            graph_.moves.emplace_back();
            graph_.exitsUp.push_back(false);
            graph_.exitsDown.push_back(false);
        }
        return it->second;
    }

    const LevelSet& set_;
    int floor_;
    StateCounter counter_;
    FloorGraph graph_;
    // ids_ maps keyOf(landing) to the index of that landing in graph_.states.
    std::unordered_map<std::string, std::size_t> ids_;
};

/// The states from which a state with `exits` set can be reached by moves on the floor.
std::vector<bool> statesReaching(const FloorMoves& moves, const std::vector<bool>& exits) {
    const std::size_t count = moves.size();
    // These are reverse edges: sources[to] lists every state that has a move into `to`.
    std::vector<std::vector<std::size_t>> sources(count);
    for (std::size_t from = 0; from < count; ++from)
        for (std::size_t to : moves[from])
            sources[to].push_back(from);
    std::vector<bool> reaches = exits;
    std::vector<std::size_t> queue;
    for (std::size_t at = 0; at < count; ++at)
        if (reaches[at])
            queue.push_back(at);
    // The search runs backwards over the reverse edges, marking a state before it is queued so
    // that each one is queued once. For example, with moves 0->1 and 1->2 and exits {2}, it queues
    // 2, then 1, then 0, and all three come out true.
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (std::size_t from : sources[queue[next]])
            if (!reaches[from]) {
                reaches[from] = true;
                queue.push_back(from);
            }
    return reaches;
}

std::vector<bool> eitherExit(const FloorGraph& graph) {
    // A state counts here when it leaves the floor in either direction.
    std::vector<bool> exits(graph.states.size());
    for (std::size_t at = 0; at < exits.size(); ++at)
        exits[at] = graph.exitsUp[at] || graph.exitsDown[at];
    return exits;
}

} // namespace

int shortestWayUp(const LevelSet& set, const ClimbState& start, std::size_t maxStates) {
    StateCounter counter(maxStates);
    // distance also serves as the visited set: a key is present once its landing has been queued.
    std::unordered_map<std::string, int> distance;
    // The start is treated as resting on its own floor.
    std::vector<Landing> queue{Landing{Rest::OnFloor, start, false}};
    distance.emplace(keyOf(queue.front()), 0);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // This is a copy because push_back below may reallocate the queue.
        const ClimbState state = queue[next].state;
        // The lookup always finds the key, because every queued landing was emplaced first.
        const int moves = distance[keyOf(queue[next])];
        for (int direction = 0; direction < directionCount; ++direction) {
            MoveResult move = applyMove(set, state, direction);
            // Loop landings are neither a way up nor searched further.
            if (!move.moved || move.landing.rest == Rest::Loop)
                continue;
            // The goal is tested as successors are made, so a ladder straight up from the start
            // returns 1.
            if (isAbove(move.landing, start.floor))
                return moves + 1;
            // Unlike the floor explorer, this search follows landings onto lower floors too.
            if (distance.emplace(keyOf(move.landing), moves + 1).second) {
                counter.add(move.landing.state.floor);
                queue.push_back(std::move(move.landing));
            }
        }
    }
    return -1;
}

FloorVerdicts judgeFloorStates(const FloorMoves& moves, const std::vector<bool>& exitsUp) {
    FloorVerdicts verdicts;
    // canClimb is seeded by exitsUp alone, so a state whose only exit is downward cannot climb.
    verdicts.canClimb = statesReaching(moves, exitsUp);
    verdicts.mistake.assign(moves.size(), false);
    for (std::size_t from = 0; from < moves.size(); ++from)
        if (verdicts.canClimb[from])
            for (std::size_t to : moves[from])
                verdicts.mistake[to] = verdicts.mistake[to] || !verdicts.canClimb[to];
    return verdicts;
}

FloorPlay playFloor(const LevelSet& set, int floor, const std::vector<ClimbState>& arrivals,
                    std::size_t maxStates) {
    const FloorGraph graph = FloorExplorer(set, floor, maxStates).run(arrivals);
    const FloorVerdicts verdicts = judgeFloorStates(graph.moves, graph.exitsUp);
    // A soft-lock is judged by either exit, so it is narrower than "cannot climb": a state that
    // can only drop is not one.
    const std::vector<bool> canLeave = statesReaching(graph.moves, eitherExit(graph));
    FloorPlay play;
    play.states = graph.states.size();
    play.softLocks = static_cast<std::size_t>(std::count(canLeave.begin(), canLeave.end(), false));
    play.mistakeStates = static_cast<std::size_t>(
        std::count(verdicts.mistake.begin(), verdicts.mistake.end(), true));
    return play;
}
