// Sums of measured frames (FrameProbe), and the per-frame counters most benchmarks report from them.
#pragma once

#include <benchmark/benchmark.h>

#include "FrameProbe.h"

namespace bench {

struct FrameTotals {
    double frame = 0, draw = 0;
    double allocations = 0, drawAllocations = 0;
    void Add(const FrameCost& c) {
        frame += c.frameSeconds;
        draw += c.drawSeconds;
        allocations += static_cast<double>(c.allocations);
        drawAllocations += static_cast<double>(c.drawAllocations);
    }
};

// "allocs_per_frame" and "draw_us", over the benchmark's iterations (one frame each).
inline void ReportAllocationsAndDraw(benchmark::State& state, const FrameTotals& t) {
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["allocs_per_frame"] = benchmark::Counter(t.allocations, perFrame);
    state.counters["draw_us"] = benchmark::Counter(t.draw * 1e6, perFrame);
}

}  // namespace bench
