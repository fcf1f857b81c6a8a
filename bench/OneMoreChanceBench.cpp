// The one-more-chance pop-up over the endless game while its countdown runs: the seconds change and
// the ring empties a little every frame. Reports the frame's time, its drawing's, and allocations.
#include <benchmark/benchmark.h>

#include "EndlessGame.h"
#include "FrameTotals.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIOneMoreChance.h"

namespace {

void BM_OneMoreChanceCountdownFrame(benchmark::State& state) {
    bench::EndlessGame g({.floors = 6, .bricks = true, .draw = true});
    g.OpenOneMoreChance();
    const std::int64_t repaintsBefore = g.repaints();
    bench::FrameTotals totals;
    for (auto _ : state) totals.Add(g.Frame());
    bench::ReportAllocationsAndDraw(state, totals);
    state.counters["ring_repaints_per_frame"] =
        benchmark::Counter(static_cast<double>(g.repaints() - repaintsBefore), benchmark::Counter::kAvgIterations);
    state.counters["open"] = g.control()->uiOneMoreChance ? 1 : 0;
}
// The countdown lasts five seconds; the frames measured lie inside it.
BENCHMARK(BM_OneMoreChanceCountdownFrame)->Unit(benchmark::kMicrosecond)->Iterations(150);

}  // namespace
