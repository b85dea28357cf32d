// climb_trace.cpp -- replays the solutions through the climb's rules and
// prints the player's floor and cell after every key.
#include "climb_trace.h"

#include "commands.h"

#include <string>

namespace {

/// Plays one key; false when the rules refuse it.
bool traceKey(const LevelSet& set, const ClimbState& from, TracedMove& move) {
    // A key that is not W, A, S or D is refused just like a move the board blocks.
    const int direction = directionOfKey(move.key);
    if (direction < 0)
        return false;
    MoveResult result = applyMove(set, from, direction);
    if (!result.moved)
        return false;
    move.jumped = result.teleported;
    move.pushed = result.pushed;
    // Only when the floor is unchanged: a floor change reloads the blocks of the arrival floor, so
    // comparing counts would mean nothing.
    move.blockFell =
        !result.landing.changedFloor && result.landing.state.blocks.size() < from.blocks.size();
    move.landing = std::move(result.landing);
    return true;
}

std::string whereLeft(const Landing& landing) {
    if (landing.rest == Rest::Ending)
        return "ending";
    if (landing.rest == Rest::Loop)
        return "endless loop from floor " + std::to_string(landing.state.floor + 1);
    return "floor " + std::to_string(landing.state.floor + 1) + " row " +
           std::to_string(landing.state.player.row) + " column " +
           std::to_string(landing.state.player.column);
}

/// What the board did, in the order it happened.
std::string whatHappened(const TracedMove& move) {
    // The words follow the order in which the board acts: the move, the push, the fall, then the
    // floor change.
    std::string what = move.jumped ? "jump" : "step";
    if (move.pushed)
        what += ", push";
    if (move.blockFell)
        what += ", block fell";
    if (move.landing.changedFloor)
        what += ", floor change";
    return what;
}

} // namespace

ClimbTrace traceSolutions(const LevelSet& set, const std::vector<FloorSolution>& solutions) {
    ClimbTrace trace;
    // A new game starts on floor 0 at `gameStartCell` with spike phase 0, and the board acts
    // before any key.
    trace.start = enterFloor(set, 0, gameStartCell, 0);
    Landing at = trace.start;
    for (const FloorSolution& solution : solutions) {
        for (std::size_t i = 0; i < solution.keys.size(); ++i) {
            TracedMove move;
            move.floor = solution.floor;
            move.index = static_cast<int>(i) + 1;
            move.key = solution.keys[i];
            // The trace stops at a key after the ending or a loop, or at a key the rules refuse;
            // `complete` then stays false.
            if (at.rest != Rest::OnFloor || !traceKey(set, at.state, move))
                return trace;
            at = move.landing;
            trace.moves.push_back(std::move(move));
        }
    }
    // Complete only when every key was played and the last one left the player at the ending.
    trace.complete = at.rest == Rest::Ending;
    return trace;
}

void printTrace(std::ostream& out, const ClimbTrace& trace) {
    out << "start: " << whereLeft(trace.start) << "\n";
    for (const TracedMove& move : trace.moves)
        out << "floor " << move.floor + 1 << " move " << move.index << " " << move.key << ": "
            << whereLeft(move.landing) << " (" << whatHappened(move) << ")\n";
    if (!trace.complete)
        out << "the solutions do not reach the ending\n";
}

// Returns 1 when a level file is unavailable or when the trace falls short of the ending.
int runTrace(const std::string& directory, std::ostream& out, std::ostream& err) {
    const LevelSet set = loadLevelSet(directory);
    if (reportUnavailableFiles(set, err))
        return 1;
    const ClimbTrace trace = traceSolutions(set, solveFloors(exploreClimb(set)));
    printTrace(out, trace);
    return trace.complete ? 0 : 1;
}
