// What a player's frame costs: the real endless scene stepped and drawn offscreen by the software
// renderer at 720 x 1280 (what headless runs and machines without a GPU use). Three scenes a player
// sees: aiming over a board of 3 rows, 60 balls in flight over 6 rows, 800 balls over a full board of
// 7 rows. Each reports the draw time per frame (the benchmark's time), the rest of the frame
// (step_us), the whole frame (frame_ms: what the balls' trails and the other flourishes add shows
// here and in the draw) and the heap allocations per frame, drawing included. The growth benchmark shows how a
// frame's simulation and drawing grow with the balls in flight, over an empty and a full board; its
// time is the whole frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "EndlessGame.h"
#include "FrameTotals.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"

namespace {

using bench::EndlessGame;
using bench::FrameCost;

using Totals = bench::FrameTotals;

void Report(benchmark::State& state, const Totals& t, EndlessGame& g, std::int64_t bakesBefore) {
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["bakes_per_frame"] = benchmark::Counter(static_cast<double>(g.bakes() - bakesBefore), perFrame);
    state.counters["step_us"] = benchmark::Counter((t.frame - t.draw) * 1e6, perFrame);
    state.counters["frame_ms"] = benchmark::Counter(t.frame * 1e3, perFrame);
    state.counters["allocs_per_frame"] = benchmark::Counter(t.allocations, perFrame);
    state.counters["draw_allocs_per_frame"] = benchmark::Counter(t.drawAllocations, perFrame);
    state.counters["balls"] = static_cast<double>(g.player()->mShootedBalls.size());
    state.counters["bricks"] = g.bricksOnBoard();
    bench::ReportStillPart(state, t);
}

// Frames with the volley in flight; the benchmark's time is the draw.
void DrawVolley(benchmark::State& state, int floors, int balls) {
    EndlessGame g({.floors = floors, .bricks = true, .draw = true});
    g.LaunchVolley(balls);
    Totals t;
    const std::int64_t bakes = g.bakes();
    for (auto _ : state) {
        const FrameCost c = g.Frame();
        state.SetIterationTime(c.drawSeconds);
        t.Add(c);
    }
    Report(state, t, g, bakes);
}

// Aiming: a finger held on the screen sweeps the aiming line to and fro over a board of 3 rows.
void BM_DrawAiming3Rows(benchmark::State& state) {
    EndlessGame g({.floors = 3, .bricks = true, .draw = true});
    const engine::Vector2 start{engine::Screen::width * 0.5f, engine::Screen::height * 0.5f};
    engine::ScriptedInput::Press(start);
    engine::ScriptedInput::NextFrame();
    int frame = 0;
    auto aim = [&] {
        const float degrees = 90.f + 70.f * std::sin(static_cast<float>(frame++) * 0.05f);
        const float a = degrees * 3.14159265f / 180.f;
        engine::ScriptedInput::Move(start + engine::Vector2{std::cos(a), std::sin(a)} * 200.f);
        engine::ScriptedInput::NextFrame();
    };
    // First a slow sweep over every aim, so every turn of the aiming arrow has been seen (and baked)
    // once, as in any game after its first few shots.
    for (float degrees = 5; degrees <= 175; degrees += 0.5f) {
        const float a = degrees * 3.14159265f / 180.f;
        engine::ScriptedInput::Move(start + engine::Vector2{std::cos(a), std::sin(a)} * 200.f);
        engine::ScriptedInput::NextFrame();
        g.Frame();
    }
    Totals t;
    const std::int64_t bakes = g.bakes();
    for (auto _ : state) {
        aim();  // the script's own bookkeeping stays outside the measured frame
        const FrameCost c = g.Frame();
        state.SetIterationTime(c.drawSeconds);
        t.Add(c);
    }
    Report(state, t, g, bakes);
    state.counters["aiming"] = g.player()->mReady ? 1 : 0;
}
BENCHMARK(BM_DrawAiming3Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_Draw60Balls6Rows(benchmark::State& state) { DrawVolley(state, 6, 60); }
BENCHMARK(BM_Draw60Balls6Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_Draw800Balls7Rows(benchmark::State& state) { DrawVolley(state, 7, 800); }
BENCHMARK(BM_Draw800Balls7Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// Args: balls in flight, and 0 for an empty board or 1 for a full one (7 rows). The time is the whole
// frame; sim_ms and draw_ms split it.
void BM_Growth(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    const bool full = state.range(1) != 0;
    EndlessGame g({.floors = 7, .bricks = full, .draw = true});
    g.LaunchVolley(balls, 120);
    Totals t;
    for (auto _ : state) {
        const FrameCost c = g.Frame();
        state.SetIterationTime(c.frameSeconds);
        t.Add(c);
    }
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["sim_ms"] = benchmark::Counter((t.frame - t.draw) * 1e3, perFrame);
    state.counters["draw_ms"] = benchmark::Counter(t.draw * 1e3, perFrame);
    state.counters["allocs_per_frame"] = benchmark::Counter(t.allocations, perFrame);
    state.counters["balls"] = static_cast<double>(g.player()->mShootedBalls.size());
}
BENCHMARK(BM_Growth)
    ->ArgNames({"balls", "full"})
    ->ArgsProduct({{50, 100, 200, 400, 800, 1600}, {0, 1}})
    ->Args({2000, 1})  // past 1,600 on a full board: where a frame stops fitting into 16.7 ms
    ->Args({2400, 1})
    ->Args({2800, 1})
    ->Args({3000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

}  // namespace
