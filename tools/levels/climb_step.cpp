// climb_step.cpp -- applies the pure rules to a state of the climb.
#include "climb_step.h"

#include "gameplay/rules.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

constexpr int stepX[directionCount] = {0, -1, 0, 1};
constexpr int stepY[directionCount] = {-1, 0, 1, 0};

/// Every block standing on a hole falls before the player can move again,
/// and a fallen block is gone. The game shows them fall one at a time; as
/// nothing else moves meanwhile, the blocks left are those on no hole, in
/// their order, and they are found in one pass.
void dropFallingBlocks(const LevelGrid& grid, std::vector<CellPos>& blocks) {
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                                [&](CellPos block) {
                                    const std::string* cell = cellAt(grid, block.row, block.column);
                                    return cell && *cell == holeCode;
                                }),
                 blocks.end());
}

/// Lets the board act until the player stands still, leaves the top or
/// repeats a floor change. Each floor change rebuilds the arrival floor, and
/// the player's cell and the spike phase never change on the way, so arriving
/// twice on one floor means arriving there forever.
Landing settle(const LevelSet& set, ClimbState state, bool freshFloor) {
    Landing landing;
    std::set<int> arrivals;
    if (freshFloor)
        arrivals.insert(state.floor);
    for (;;) {
        dropFallingBlocks(set.grids[state.floor], state.blocks);
        FloorEvent event =
            resolvePlayerCell(set.grids, state.floor, state.player, state.spikePhase, floorCount);
        if (event.action.empty()) {
            landing.state = std::move(state);
            return landing;
        }
        landing.changedFloor = true;
        if (event.levelChange == 2) {
            landing.rest = Rest::Ending;
            landing.state = std::move(state);
            return landing;
        }
        state.floor = event.level;
        if (!arrivals.insert(event.level).second) {
            landing.rest = Rest::Loop;
            landing.state = std::move(state);
            return landing;
        }
        state.blocks = set.blocks[event.level];
    }
}

} // namespace

int directionOfKey(char key) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    for (int direction = 0; direction < directionCount; ++direction)
        if (directionKeys[direction] == upper)
            return direction;
    return -1;
}

Landing enterFloor(const LevelSet& set, int floor, CellPos player, int spikePhase) {
    Landing landing = settle(set, ClimbState{floor, player, set.blocks[floor], spikePhase}, true);
    landing.changedFloor = true;
    return landing;
}

MoveResult applyMove(const LevelSet& set, const ClimbState& state, int direction) {
    MoveResult result;
    const LevelGrid& grid = set.grids[state.floor];
    MovePlan plan = planMove(grid, state.blocks, state.player, stepX[direction], stepY[direction]);
    if (!plan.moved)
        return result;
    result.moved = true;
    result.teleported = plan.teleporting;
    ClimbState next = state;
    next.player = plan.player;
    next.spikePhase = nextSpikePhase(state.spikePhase);
    if (plan.pushedIndex >= 0) {
        result.pushed = true;
        result.pushedFrom = state.blocks[static_cast<std::size_t>(plan.pushedIndex)];
        result.pushedTo = plan.pushedTo;
        next.blocks[static_cast<std::size_t>(plan.pushedIndex)] = plan.pushedTo;
    }
    result.landing = settle(set, std::move(next), false);
    return result;
}
