// benchmarks.cpp -- how long the things that must be fast take: a frame of the
// board (the budget is 16.7 ms at 60 frames per second), a move, reading the
// floors, and the level tool's proof of the whole climb (seconds, not minutes).
#include "climb_check.h"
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
