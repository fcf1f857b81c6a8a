// The whole frame a player's machine pays: the frame's step, its drawing and the present, into a
// window of the desktop's default size through SDL's software renderer (DrawTarget::Window). For
// 60 balls in play, every screen (home, options, skins shop, calendar, loading) and every pop-up
// over a game (pause, continue, one-more-chance over the endless game; the one-shot result over its
// game). The benchmark's time is the whole frame; draw_us is the renderer's turn with the present,
// step_us the rest. BM_PlayerGrowthCrossing plays volleys of more and more balls on a full board and
// reports where a frame stops fitting into 16.7 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "EndlessGame.h"
#include "FrameTotals.h"
#include "LoadedGame.h"
#include "game/modes/UIGameOneShot.h"
#include "game/modes/UIOneShotWin.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "game/ui/UIOneMoreChance.h"
#include "support/TempStore.h"

namespace {

using bench::DrawTarget;
using bench::FrameCost;
using bench::FrameTotals;

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Measures frames until the benchmark has enough, or while `running` holds; the time is the frame.
template <class Game>
void MeasureFrames(benchmark::State& state, Game& g, const std::function<bool()>& running = nullptr) {
    FrameTotals t;
    for (auto _ : state) {
        const FrameCost c = g.Frame();
        state.SetIterationTime(c.frameSeconds);
        t.Add(c);
        if (running && !running()) {
            state.SkipWithError("the screen measured closed before the benchmark ended");
            break;
        }
    }
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["draw_us"] = benchmark::Counter(t.draw * 1e6, perFrame);
    state.counters["step_us"] = benchmark::Counter((t.frame - t.draw) * 1e6, perFrame);
    state.counters["allocs_per_frame"] = benchmark::Counter(t.allocations, perFrame);
    bench::ReportStillPart(state, t);
}

// A screen opened from home and settled (its opening animation done, every picture drawn once).
void RunScreen(benchmark::State& state, const std::function<void(UIControl&)>& open) {
    TempStore store;
    bench::LoadedGame g(DrawTarget::Window);
    g.Step(60);
    if (open) open(g.control());
    g.Step(120);
    MeasureFrames(state, g);
}

void BM_PlayerHome(benchmark::State& state) { RunScreen(state, nullptr); }
void BM_PlayerOptions(benchmark::State& state) {
    RunScreen(state, [](UIControl& c) { c.uiHome->ShowOption(); });
}
void BM_PlayerSkinShop(benchmark::State& state) {
    RunScreen(state, [](UIControl& c) { c.uiHome->ShowSkin(); });
}
void BM_PlayerCalendar(benchmark::State& state) {
    RunScreen(state, [](UIControl& c) { c.uiHome->ShowDailyChallenge(); });
}

// The loading screen while its percentage counts up (it shows for about two seconds).
void BM_PlayerLoading(benchmark::State& state) {
    TempStore store;
    bench::LoadedGame g(DrawTarget::Window, bench::LoadedGame::Until::Loading);
    g.Step(10);
    const UIControl& control = g.control();
    MeasureFrames(state, g, [&control] { return control.uiLoadingScene->gameObject()->activeSelf(); });
}

// 60 balls in flight over 6 rows of bricks.
void BM_PlayerPlay60Balls(benchmark::State& state) {
    bench::EndlessGame g({.floors = 6, .bricks = true, .draw = true, .target = DrawTarget::Window});
    g.LaunchVolley(60);
    MeasureFrames(state, g);
    state.counters["balls"] = static_cast<double>(g.player()->mShootedBalls.size());
}

// A pop-up over the endless game with a volley stopped in flight, opened and settled.
void RunEndlessPopup(benchmark::State& state, const std::function<void(UIControl&)>& open, int settleFrames = 120) {
    bench::EndlessGame g({.floors = 6, .bricks = true, .draw = true, .target = DrawTarget::Window});
    g.LaunchVolley(60, 120);
    open(*g.control());
    g.Step(settleFrames);
    MeasureFrames(state, g);
}

void BM_PlayerPause(benchmark::State& state) {
    RunEndlessPopup(state, [](UIControl& c) { c.ShowPause(1000); });
}
void BM_PlayerContinue(benchmark::State& state) {
    RunEndlessPopup(state, [](UIControl& c) { c.ShowContinue(); });
}

// While its countdown runs: the seconds change and the ring empties a little every frame.
void BM_PlayerOneMoreChance(benchmark::State& state) {
    bench::EndlessGame g({.floors = 6, .bricks = true, .draw = true, .target = DrawTarget::Window});
    g.LaunchVolley(60, 120);
    g.OpenOneMoreChance();
    const UIControl* control = g.control();
    MeasureFrames(state, g, [control] { return static_cast<bool>(control->uiOneMoreChance); });
}

// The one-shot result over its finished game.
void BM_PlayerOneShotResult(benchmark::State& state) {
    TempStore store;
    bench::LoadedGame g(DrawTarget::Window);
    UIControl& control = g.control();
    control.uiHome->OpenGameMode(GameMode::rotate);
    for (int i = 0; i < 240 && !control.uiGameOneshot->IsShow(); ++i) g.Step(1);
    g.Step(120);
    UIGameOneShot* game = control.uiGameOneshot;
    if (UIOneShotWin* dialog = control.Open(game->uiOneShotWin)) dialog->Show(true);
    g.Step(120);
    MeasureFrames(state, g, [game] { return static_cast<bool>(game->uiOneShotWin); });
}

BENCHMARK(BM_PlayerPlay60Balls)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);
BENCHMARK(BM_PlayerHome)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayerOptions)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayerSkinShop)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayerCalendar)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayerLoading)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(80);
BENCHMARK(BM_PlayerPause)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayerContinue)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);
// The countdown lasts five seconds; the frames measured lie inside it.
BENCHMARK(BM_PlayerOneMoreChance)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(150);
BENCHMARK(BM_PlayerOneShotResult)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

// Volleys of 1,600 to 3,000 balls on a full board (7 rows), each measured over its own frames, into
// the window (argument 0) or offscreen at 720 x 1280 as BM_Growth draws (argument 1); reports
// each volley's mean whole frame (ms_at_<balls>) and the number of balls at which the frame crosses
// 16.7 ms (linear between the two volleys around it; the largest volley when none crosses).
void BM_PlayerGrowthCrossing(benchmark::State& state) {
    const std::vector<int> volleys = {1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000};
    constexpr int kFrames = 60;
    const DrawTarget target = state.range(0) == 0 ? DrawTarget::Window : DrawTarget::Offscreen;
    std::vector<double> frameMs;
    for (auto _ : state) {
        frameMs.clear();
        for (int balls : volleys) {
            bench::EndlessGame g({.floors = 7, .bricks = true, .draw = true, .target = target});
            g.LaunchVolley(balls, 120);
            double seconds = 0;
            for (int i = 0; i < kFrames; ++i) seconds += g.Frame().frameSeconds;
            frameMs.push_back(seconds * 1e3 / kFrames);
            state.counters["ms_at_" + std::to_string(balls)] = frameMs.back();
        }
    }
    double crossing = volleys.back();
    for (std::size_t i = 0; i < volleys.size(); ++i) {
        if (frameMs[i] < kFrameBudgetMs) continue;
        if (i == 0) {
            crossing = volleys[0];
        } else {
            const double k = (kFrameBudgetMs - frameMs[i - 1]) / (frameMs[i] - frameMs[i - 1]);
            crossing = volleys[i - 1] + k * (volleys[i] - volleys[i - 1]);
        }
        break;
    }
    state.counters["balls_at_16_7ms"] = crossing;
}
BENCHMARK(BM_PlayerGrowthCrossing)->ArgName("offscreen")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
