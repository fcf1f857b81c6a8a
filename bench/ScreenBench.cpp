// The game's screens outside play, drawn offscreen as a player sees them: the home screen, the skins
// shop, the daily calendar, the options pop-up over home, and the pause and continue pop-ups over an
// endless game. Each reports the frame's time, its drawing's, and allocations per frame once the
// screen has opened and settled.
#include <benchmark/benchmark.h>

#include <functional>

#include "FrameTotals.h"
#include "LoadedGame.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "support/TempStore.h"

namespace {

// Opens a screen from home, lets it settle (its opening animation done, every picture drawn once)
// and measures its frames.
void RunScreen(benchmark::State& state, const std::function<void(UIControl&)>& open) {
    TempStore store;
    bench::LoadedGame g(true);
    g.Step(60);
    if (open) open(g.control());
    g.Step(120);
    bench::FrameTotals totals;
    for (auto _ : state) totals.Add(g.Frame());
    bench::ReportAllocationsAndDraw(state, totals);
}

void BM_HomeFrame(benchmark::State& state) { RunScreen(state, nullptr); }
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

void BM_SkinShopFrame(benchmark::State& state) {
    RunScreen(state, [](UIControl& c) { c.uiHome->ShowSkin(); });
}
BENCHMARK(BM_SkinShopFrame)->Unit(benchmark::kMicrosecond);

void BM_CalendarDrawnFrame(benchmark::State& state) {
    RunScreen(state, [](UIControl& c) { c.uiHome->ShowDailyChallenge(); });
}
BENCHMARK(BM_CalendarDrawnFrame)->Unit(benchmark::kMicrosecond);

void BM_OptionsFrame(benchmark::State& state) {
    RunScreen(state, [](UIControl& c) { c.uiHome->ShowOption(); });
}
BENCHMARK(BM_OptionsFrame)->Unit(benchmark::kMicrosecond);

void BM_PauseFrame(benchmark::State& state) {
    RunScreen(state, [](UIControl& c) {
        c.uiHome->ShowGame();
        c.ShowPause(1000);
    });
}
BENCHMARK(BM_PauseFrame)->Unit(benchmark::kMicrosecond);

void BM_ContinueFrame(benchmark::State& state) {
    RunScreen(state, [](UIControl& c) {
        c.uiHome->ShowGame();
        c.ShowContinue();
    });
}
BENCHMARK(BM_ContinueFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
