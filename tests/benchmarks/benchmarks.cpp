// benchmarks.cpp -- how long the things that must be fast take: a frame of the
// board (the budget is 16.7 ms at 60 frames per second), a move, reading the
// floors, the level tool's proof of the whole climb (seconds, not minutes), and
// its entry of a floor with tens of thousands of blocks falling.
#include "climb_check.h"
#include "climb_step.h"
#include "gameplay/rules.h"
#include "levels/board.h"
#include "levels/level_set.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/layout.h"
#include "shell/render.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::string levelDir = std::string(VELMORA_DATA) + "/levels";

void readFloors(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(loadLevelSet(levelDir));
}
BENCHMARK(readFloors)->Unit(benchmark::kMillisecond);

void planOneMove(benchmark::State& state) {
    const LevelSet set = loadLevelSet(levelDir);
    const LevelGrid& grid = set.grids[29];
    for (auto _ : state)
        benchmark::DoNotOptimize(planMove(grid, set.blocks[29], {4, 4}, 1, 0));
}
BENCHMARK(planOneMove);

void proveTheClimb(benchmark::State& state) {
    const LevelSet set = loadLevelSet(levelDir);
    for (auto _ : state) {
        const ClimbGraph graph = exploreClimb(set);
        benchmark::DoNotOptimize(checkClimb(set, graph, 5));
        state.counters["states"] = static_cast<double>(graph.nodes.size());
    }
}
BENCHMARK(proveTheClimb)->Unit(benchmark::kMillisecond);

/// Entering a floor whose file puts N blocks on a hole: every one falls before
/// the player moves. The level tool drops them in one pass, so this grows
/// with N, not with N squared.
void enterFloorWithBlocksOnAHole(benchmark::State& state) {
    LevelSet set = loadLevelSet(levelDir);
    set.grids[1][5][5] = "H";
    set.blocks[1].assign(static_cast<std::size_t>(state.range(0)), CellPos{5, 5});
    for (auto _ : state)
        benchmark::DoNotOptimize(enterFloor(set, 1, {1, 1}, 0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(enterFloorWithBlocksOnAHole)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

/// One frame of floor 30 at 800x800, drawn and shown (no frame-rate limit).
void drawABoardFrame(benchmark::State& state) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(VELMORA_DATA).parent_path());
    const LevelSet set = loadLevelSet(levelDir);
    levels = set.grids;
    loadAssets();
    std::filesystem::current_path(previous);
    windowWidth = windowHeight = 800;
    applyLayout();
    currentLevel = 29;
    gameScreen = 1;
    buildBoard();
    playerShape.setTexture(&playerDown0Texture, true);
    for (auto _ : state)
        renderFrame();
}
BENCHMARK(drawABoardFrame)->Unit(benchmark::kMillisecond);

} // namespace
