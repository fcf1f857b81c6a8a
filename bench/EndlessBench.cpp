// The endless game under load, drawn offscreen as a player would see it: one frame with 60 balls in
// flight among 42 bricks (fired through the launcher), and self-play over 100 floors without drawing
// and over 20 floors drawn. Both count the heap allocations per frame with drawing on; self-play also
// tells the frames in which the floor number changes (the board is saved then) from the others, and
// BM_BoardSave counts what the save alone allocates. BM_FloorChange counts what a floor change
// allocates, its saves and the rest apart, in the first floors and once warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "EndlessGame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/modes/AutoPlayer.h"
#include "game/playfield/Board.h"

namespace {

using bench::EndlessGame;
using bench::FrameCost;

void BM_EndlessFrame(benchmark::State& state) {
    // A saved game of six full floors of bricks too strong to break, resumed with 60 balls.
    EndlessGame g({.floors = 6, .bricks = true, .draw = true});
    g.FireFromLauncher(60, 80);
    double allocations = 0, draw = 0;
    for (auto _ : state) {
        const FrameCost c = g.Frame();
        allocations += static_cast<double>(c.allocations);
        draw += c.drawSeconds;
    }
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations, perFrame);
    state.counters["draw_us"] = benchmark::Counter(draw * 1e6, perFrame);
    state.counters["balls_in_flight"] = static_cast<double>(g.player()->mShootedBalls.size());
}
BENCHMARK(BM_EndlessFrame)->Unit(benchmark::kMicrosecond);

// What a floor change allocates for the save: the board and its values written to the store, for
// a board of six full floors.
void BM_BoardSave(benchmark::State& state) {
    EndlessGame g({.floors = 6, .bricks = true, .draw = false});
    Board* board = g.game()->mBoard;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) board->SaveProgress();
    state.counters["allocs_per_save"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoardSave)->Unit(benchmark::kMicrosecond);

// What a floor change allocates, and how much of it is saving, in drawn self-play: every frame from
// one floor to the next is counted (the new floor is made, moved down, played out and saved). The
// saves are measured where they happen: the allocations made while a thread was saving (the board's
// and the user's records turned into text and handed to the store, and the store's writer at work);
// the drawing's are told apart too. Only floors past the first few of a game are counted (self-play
// may lose and start again). `warmUpFloors` floors are played first: "cold" counts the first floors
// of the program, when every new colour, size, turn and text of a sprite is baked for the first time
// and the board's pool grows; "warm" counts floors once the caches and the pool have mostly filled
// (a burst in a colour not seen yet, or more lasers on the board than ever, still makes new ones);
// "long" counts floors after three hundred, when even those have become rare.
void BM_FloorChange(benchmark::State& state, int warmUpFloors) {
    constexpr int kFirstFloorsOfAGame = 8;
    constexpr int kMaxFramesPerFloor = 60 * 120;
    engine::Random::InitState(7);
    EndlessGame g({.floors = 0, .bricks = false, .draw = true});
    g.scene().CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    Board* board = g.game()->mBoard;
    // Plays up to the next floor; false when the floor does not change in time. The last frame is
    // the one in which the balls are home and the new floor is made.
    FrameCost floorCost, newFloorFrame;
    const auto playFloor = [&] {
        const int floor = board->GetCurrentFloor();
        floorCost = {};
        for (int frame = 0; frame < kMaxFramesPerFloor; ++frame) {
            newFloorFrame = g.Frame();
            floorCost.allocations += newFloorFrame.allocations;
            floorCost.saveAllocations += newFloorFrame.saveAllocations;
            floorCost.drawAllocations += newFloorFrame.drawAllocations;
            if (board->GetCurrentFloor() != floor) return true;
        }
        return false;
    };
    // Plays floors until one past the first few of a game ends in the next floor of the same game.
    const auto playCountedFloor = [&] {
        for (int floors = 0; floors < 200; ++floors) {
            const int floor = board->GetCurrentFloor();
            if (!playFloor()) return false;
            if (floor >= kFirstFloorsOfAGame && board->GetCurrentFloor() == floor + 1) return true;
        }
        return false;
    };
    for (int floors = 0; floors < warmUpFloors; ++floors) {
        if (!playFloor()) {
            state.SkipWithError("the floor stopped changing while warming up");
            return;
        }
    }
    double total = 0, saves = 0, draws = 0, newFloorFrames = 0, newFloorFrameSaves = 0, counted = 0;
    for (auto _ : state) {
        if (!playCountedFloor()) {
            state.SkipWithError("the floor stopped changing");
            return;
        }
        counted += 1;
        total += static_cast<double>(floorCost.allocations);
        saves += static_cast<double>(floorCost.saveAllocations);
        draws += static_cast<double>(floorCost.drawAllocations);
        newFloorFrames += static_cast<double>(newFloorFrame.allocations);
        newFloorFrameSaves += static_cast<double>(newFloorFrame.saveAllocations);
    }
    state.counters["allocs_per_floor"] = total / counted;
    state.counters["save_allocs"] = saves / counted;
    state.counters["allocs_beyond_save"] = (total - saves) / counted;
    // Of those, the ones made while drawing (textures baked the first time a face, colour, size or
    // turn of a sprite is drawn; texts drawn anew), and the others.
    state.counters["draw_allocs"] = draws / counted;
    state.counters["allocs_beyond_save_and_draw"] = (total - saves - draws) / counted;
    state.counters["new_floor_frame_beyond_save"] = (newFloorFrames - newFloorFrameSaves) / counted;
    state.counters["floor"] = board->GetCurrentFloor();
}
BENCHMARK_CAPTURE(BM_FloorChange, cold, 0)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_FloorChange, warm, 80)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_FloorChange, long, 300)->Unit(benchmark::kMillisecond)->Iterations(40);

// Args: floors to play, and 1 to draw every frame offscreen (0: no renderer).
void BM_Autoplay(benchmark::State& state) {
    const int goal = static_cast<int>(state.range(0));
    const bool draw = state.range(1) != 0;
    double gameSeconds = 0;
    int floors = 0;
    double frames = 0, allocations = 0;
    double floorFrames = 0, floorAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::InitState(7);
        auto g = std::make_unique<EndlessGame>(bench::EndlessSetup{.floors = 0, .bricks = false, .draw = draw});
        g->scene().CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        const double startTime = engine::Time::time;
        floors = 0;
        int lastScore = g->game()->mCurrentScore;
        state.ResumeTiming();
        while (floors < goal) {
            const FrameCost c = g->Frame();
            const int score = g->game()->mCurrentScore;
            frames += 1;
            allocations += static_cast<double>(c.allocations);
            if (score != lastScore) {
                floorFrames += 1;
                floorAllocations += static_cast<double>(c.allocations);
            }
            if (score > lastScore) floors += score - lastScore;
            lastScore = score;
        }
        state.PauseTiming();
        gameSeconds += engine::Time::time - startTime;
        g.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["floors"] = floors;
    state.counters["allocs_per_frame"] = allocations / frames;
    // Frames in which the floor number changed, and those in which it did not.
    state.counters["allocs_per_floor_frame"] = floorFrames > 0 ? floorAllocations / floorFrames : 0;
    state.counters["allocs_per_other_frame"] =
        frames > floorFrames ? (allocations - floorAllocations) / (frames - floorFrames) : 0;
}
BENCHMARK(BM_Autoplay)
    ->ArgNames({"floors", "draw"})
    ->Args({100, 0})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
