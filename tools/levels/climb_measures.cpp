// climb_measures.cpp -- per-floor measures, from the climb's graph and from
// searches over single floors with one piece taken away.
#include "climb_measures.h"

#include "climb_describe.h"
#include "floor_search.h"
#include "gameplay/rules.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

/// A plain step: no push, no jump, no floor change.
bool isPlainStep(const MoveResult& move) {
    return !move.pushed && !move.teleported && !move.landing.changedFloor;
}

/// Replays a floor's solution: the floors it passes through, how often a
/// push moves another block than the last one pushed, and the waits. A floor
/// change rebuilds the blocks, so the next push after it starts afresh.
void replaySolution(const LevelSet& set, const ClimbState& start, FloorMeasures& floor) {
    ClimbState state = start;
    bool pushedBefore = false;
    CellPos lastPushed;
    int lastDirection = -1; // of the move before, when it was a plain step
    CellPos lastFrom;
    bool closedPair = false; // the move before ended a back-and-forth
    for (char key : floor.solution.keys) {
        const int direction = directionOfKey(key);
        MoveResult move = applyMove(set, state, direction);
        // The reverse of a plain step, back to where that step began.
        const bool undoes = isPlainStep(move) && lastDirection >= 0 &&
                            (direction + 2) % directionCount == lastDirection &&
                            move.landing.state.player == lastFrom;
        // Back-and-forths do not share a move: "DAD" is one, "DADA" two.
        closedPair = undoes && !closedPair;
        floor.waits += closedPair ? 2 : 0;
        lastDirection = isPlainStep(move) ? direction : -1;
        lastFrom = state.player;
        if (move.pushed) {
            floor.boxChanges += pushedBefore && !(move.pushedFrom == lastPushed);
            pushedBefore = true;
            lastPushed = move.pushedTo;
        }
        if (move.landing.changedFloor) {
            pushedBefore = false;
            const int now = move.landing.state.floor;
            if (move.landing.rest == Rest::OnFloor && now != start.floor &&
                (floor.floorsVisited.empty() || floor.floorsVisited.back() != now))
                floor.floorsVisited.push_back(now);
        }
        state = move.landing.state;
    }
    // The last floor reached is the one above: the way up, not a detour.
    if (!floor.floorsVisited.empty() && floor.floorsVisited.back() > start.floor)
        floor.floorsVisited.pop_back();
}

/// Every distinct arrival (cell and spike phase) the climb gives a floor.
std::vector<ClimbState> arrivalsOf(const ClimbGraph& graph, int floor) {
    std::set<std::pair<int, int>> seen;
    std::vector<ClimbState> arrivals;
    for (std::uint32_t node = 0; node < graph.nodes.size(); ++node) {
        const ClimbNode& here = graph.nodes[node];
        if (here.rest != Rest::OnFloor || here.floor != floor || !graph.entered[node])
            continue;
        if (seen.emplace(here.player.row * boardCells + here.player.column, here.spikePhase).second)
            arrivals.push_back(ClimbState{floor, here.player, {}, here.spikePhase});
    }
    return arrivals;
}

/// For each judged floor, the judged floor most like it (the lowest of a tie).
void findLikestFloors(const LevelSet& set, int firstJudged, ClimbMeasures& climb) {
    const int count = static_cast<int>(climb.floors.size());
    for (int floor = firstJudged - 1; floor < count; ++floor)
        for (int other = firstJudged - 1; other < count; ++other) {
            if (other == floor)
                continue;
            const int alike = alikeInnerCells(set.grids[floor], set.grids[other]);
            FloorMeasures& measures = climb.floors[static_cast<std::size_t>(floor)];
            if (measures.likest < 0 || alike > measures.alikeCells) {
                measures.likest = other;
                measures.alikeCells = alike;
            }
        }
}

std::vector<FloorPiece> piecesOf(const LevelSet& set, int floor) {
    std::vector<FloorPiece> pieces;
    const LevelGrid& grid = set.grids[floor];
    for (int row = 0; row < static_cast<int>(grid.size()); ++row)
        for (int column = 0; column < static_cast<int>(grid[row].size()); ++column) {
            const std::string& code = grid[row][column];
            const CellPos cell{column, row};
            if (code == teleportCode)
                pieces.push_back({FloorPiece::Pad, cell});
            else if (code == spikeCode)
                pieces.push_back({FloorPiece::Spikes, cell});
            else if (code == holeCode)
                pieces.push_back({FloorPiece::Hole, cell});
        }
    for (const CellPos& block : set.blocks[floor])
        pieces.push_back({FloorPiece::Block, block});
    return pieces;
}

/// The level set with one piece of `floor` taken away: a cell becomes plain
/// floor, a block is simply gone.
LevelSet without(const LevelSet& set, int floor, const FloorPiece& piece) {
    LevelSet changed = set;
    if (piece.kind == FloorPiece::Block) {
        std::vector<CellPos>& blocks = changed.blocks[floor];
        blocks.erase(std::find(blocks.begin(), blocks.end(), piece.cell));
    } else {
        changed.grids[floor][piece.cell.row][piece.cell.column] = std::string(floorCode);
    }
    return changed;
}

/// The way up from the solution's start cell and spike phase on `set`, or -1.
int wayUpFrom(const LevelSet& set, const ClimbState& start) {
    const Landing entry = enterFloor(set, start.floor, start.player, start.spikePhase);
    if (entry.rest != Rest::OnFloor || entry.state.floor != start.floor)
        return -1;
    return shortestWayUp(set, entry.state);
}

/// The way up is shorter when no spike of the floor ever rises.
bool spikesCostMoves(const LevelSet& set, const ClimbState& start, int moves) {
    LevelSet calm = set;
    bool hasSpikes = false;
    for (LevelRow& row : calm.grids[start.floor])
        for (std::string& code : row)
            if (code == spikeCode) {
                code = std::string(floorCode);
                hasSpikes = true;
            }
    if (!hasSpikes)
        return false;
    const int calmMoves = wayUpFrom(calm, start);
    return calmMoves >= 0 && calmMoves < moves;
}

bool isDecoration(const LevelSet& set, const FloorMeasures& floor, const ClimbState& start,
                  const std::vector<ClimbState>& arrivals, const FloorPiece& piece) {
    const LevelSet changed = without(set, start.floor, piece);
    if (wayUpFrom(changed, start) != floor.moves())
        return false;
    const FloorPlay play = playFloor(changed, start.floor, arrivals);
    return play.softLocks == 0 && (play.mistakeStates > 0) == (floor.mistakeStates > 0);
}

/// Ranks from 1, ties sharing the mean of their ranks.
std::vector<double> ranksOf(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j < order.size() && values[order[j]] == values[order[i]])
            ++j;
        for (std::size_t k = i; k < j; ++k)
            ranks[order[k]] = (static_cast<double>(i + j) + 1.0) / 2.0;
        i = j;
    }
    return ranks;
}

int wholeClimbMoves(const ClimbGraph& graph) {
    std::vector<int> distance(graph.nodes.size(), -1);
    std::vector<std::uint32_t> queue{0};
    distance[0] = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::uint32_t node = queue[next];
        if (graph.nodes[node].rest == Rest::Ending)
            return distance[node];
        for (std::uint32_t e = graph.firstEdge[node]; e < graph.firstEdge[node + 1]; ++e) {
            const ClimbEdge& edge = graph.edges[e];
            if (edge.key != newGameKey && distance[edge.to] < 0) {
                distance[edge.to] = distance[node] + 1;
                queue.push_back(edge.to);
            }
        }
    }
    return -1;
}

} // namespace

int alikeInnerCells(const LevelGrid& a, const LevelGrid& b) {
    int alike = 0;
    for (int row = 1; row + 1 < boardCells; ++row)
        for (int column = 1; column + 1 < boardCells; ++column)
            alike += isWalkable(a, row, column) == isWalkable(b, row, column);
    return alike;
}

std::string pieceName(const FloorPiece& piece) {
    static const char* const names[] = {"pad", "spikes", "hole", "block"};
    return std::string(names[piece.kind]) + " at " + cellName(piece.cell);
}

namespace {

/// A piece of a floor that another floor's way up passes through (a pocket
/// reached by a drop from above) matters when that way up changes without it.
bool shapesAnotherWayUp(const LevelSet& set, const ClimbGraph& graph, const ClimbMeasures& climb,
                        int floor, const FloorPiece& piece) {
    const LevelSet changed = without(set, floor, piece);
    for (const FloorMeasures& measures : climb.floors) {
        const std::vector<int>& visited = measures.floorsVisited;
        if (std::find(visited.begin(), visited.end(), floor) != visited.end() &&
            wayUpFrom(changed, stateOf(graph, measures.solution.start)) != measures.moves())
            return true;
    }
    return false;
}

} // namespace

ClimbMeasures measureClimb(const LevelSet& set, const ClimbGraph& graph,
                           const std::vector<FloorSolution>& solutions, int firstJudged) {
    ClimbMeasures climb;
    climb.wholeClimbMoves = wholeClimbMoves(graph);
    const std::vector<MistakeCost> costs = mistakeCosts(graph);
    for (const FloorSolution& solution : solutions) {
        FloorMeasures floor;
        floor.solution = solution;
        const std::vector<ClimbState> arrivals = arrivalsOf(graph, solution.floor);
        const FloorPlay play = playFloor(set, solution.floor, arrivals);
        floor.states = play.states;
        floor.mistakeStates = play.mistakeStates;
        floor.softLocks = play.softLocks;
        floor.mistakeCost = costs[static_cast<std::size_t>(solution.floor)];
        if (solution.solved && !solution.passedThrough) {
            const ClimbState start = stateOf(graph, solution.start);
            replaySolution(set, start, floor);
            floor.spikeTiming = spikesCostMoves(set, start, floor.moves());
            if (solution.floor + 1 >= firstJudged)
                for (const FloorPiece& piece : piecesOf(set, solution.floor))
                    if (isDecoration(set, floor, start, arrivals, piece))
                        floor.decorations.push_back(piece);
        }
        climb.solutionMoves += floor.moves();
        climb.solutionWaits += floor.waits;
        climb.floors.push_back(std::move(floor));
    }
    findLikestFloors(set, firstJudged, climb);
    // Only now are all the ways up known, those that cross other floors too.
    for (std::size_t floor = 0; floor < climb.floors.size(); ++floor) {
        std::vector<FloorPiece>& pieces = climb.floors[floor].decorations;
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                    [&](const FloorPiece& piece) {
                                        return shapesAnotherWayUp(set, graph, climb,
                                                                  static_cast<int>(floor), piece);
                                    }),
                     pieces.end());
    }
    return climb;
}

double medianMoves(const ClimbMeasures& climb, int first, int last) {
    std::vector<int> moves;
    for (int floor = first; floor <= last && floor <= static_cast<int>(climb.floors.size());
         ++floor)
        moves.push_back(climb.floors[static_cast<std::size_t>(floor - 1)].moves());
    return medianOf(std::move(moves));
}

double rankCorrelation(const ClimbMeasures& climb) {
    std::vector<double> floors, moves;
    for (const FloorMeasures& floor : climb.floors) {
        floors.push_back(floor.solution.floor);
        moves.push_back(floor.moves());
    }
    const std::vector<double> a = ranksOf(floors), b = ranksOf(moves);
    const double n = static_cast<double>(a.size());
    const double mean = (n + 1) / 2;
    double both = 0, onlyA = 0, onlyB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += (a[i] - mean) * (b[i] - mean);
        onlyA += (a[i] - mean) * (a[i] - mean);
        onlyB += (b[i] - mean) * (b[i] - mean);
    }
    return onlyA > 0 && onlyB > 0 ? both / std::sqrt(onlyA * onlyB) : 0;
}
