// Sums of measured frames (FrameProbe), and the per-frame counters most benchmarks report from them.
#pragma once

#include <benchmark/benchmark.h>

#include "FrameProbe.h"

namespace bench {

struct FrameTotals {
    double frame = 0, draw = 0;
    double allocations = 0, drawAllocations = 0;
    double drawables = 0, kept = 0, stillMade = 0;
    void Add(const FrameCost& c) {
        drawables += c.drawables;
        kept += c.kept;
        stillMade += c.stillMade ? 1 : 0;
        frame += c.frameSeconds;
        draw += c.drawSeconds;
        allocations += static_cast<double>(c.allocations);
        drawAllocations += static_cast<double>(c.drawAllocations);
    }
};

// "drawables" and "kept" (of them, copied from the kept still part of the screen) per frame, and
// how often that part was drawn anew ("still_made_per_frame").
inline void ReportStillPart(benchmark::State& state, const FrameTotals& t) {
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["drawables"] = benchmark::Counter(t.drawables, perFrame);
    state.counters["kept"] = benchmark::Counter(t.kept, perFrame);
    state.counters["still_made_per_frame"] = benchmark::Counter(t.stillMade, perFrame);
}

// "allocs_per_frame" and "draw_us", over the benchmark's iterations (one frame each), with the
// still part's counters.
inline void ReportAllocationsAndDraw(benchmark::State& state, const FrameTotals& t) {
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["allocs_per_frame"] = benchmark::Counter(t.allocations, perFrame);
    state.counters["draw_us"] = benchmark::Counter(t.draw * 1e6, perFrame);
    ReportStillPart(state, t);
}

}  // namespace bench
