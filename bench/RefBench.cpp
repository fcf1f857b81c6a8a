// Reading references the way the board's queries do: a grid of seven columns and twelve rows of
// references to a component on each brick, the bricks six levels deep under the screen's canvas.
// One iteration reads every cell once, as a scan for the live bricks does; a tenth of the bricks
// are marked for destruction, so both answers are read.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr int kColumns = 7;
constexpr int kRows = 12;
constexpr int kDepth = 6;  // canvas, screen, game, board, brick container, brick

class Cell : public Component {};

void BM_RefReadNested(benchmark::State& state) {
    Scene scene;
    Transform* container = nullptr;
    for (int level = 0; level < kDepth - 1; ++level) {
        container = scene.CreateGameObject("level", container)->transform();
    }
    std::vector<Ref<Cell>> cells;
    for (int i = 0; i < kColumns * kRows; ++i) {
        GameObject* brick = scene.CreateGameObject("brick", container);
        cells.emplace_back(brick->AddComponent<Cell>());
        if (i % 10 == 3) Destroy(brick);
    }
    int live = 0;
    for (auto _ : state) {
        live = 0;
        for (const Ref<Cell>& cell : cells) live += cell ? 1 : 0;
        benchmark::DoNotOptimize(live);
    }
    if (live != kColumns * kRows - (kColumns * kRows + 6) / 10) state.SkipWithError("wrong count of live cells");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()));
}
BENCHMARK(BM_RefReadNested);

}  // namespace
