// The calendar screen: building one month's page (the 42 date cells, the selection and the play
// buttons) and one frame while the calendar is shown (logic and layout; BM_CalendarDrawnFrame draws it).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "LoadedGame.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "support/TempStore.h"

namespace {

struct Calendar {
    bench::LoadedGame game{false};
    Calendar() {
        game.control().uiHome->ShowDailyChallenge();
        game.Step(90);
    }
    UIDailyChallenge* screen() { return game.control().uiDailyChallenge; }
};

void BM_CalendarPage(benchmark::State& state) {
    TempStore store;
    Calendar c;
    // March (today selected) and February (a missed month) in turn.
    int page = 2;
    c.screen()->UpdateCalendar(1);
    c.screen()->UpdateCalendar(2);
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t pages = 0;
    for (auto _ : state) {
        page = page == 2 ? 1 : 2;
        c.screen()->UpdateCalendar(page);
        ++pages;
    }
    state.counters["allocs_per_page"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(pages);
}
BENCHMARK(BM_CalendarPage)->Unit(benchmark::kMicrosecond);

void BM_CalendarFrame(benchmark::State& state) {
    TempStore store;
    Calendar c;
    c.game.Step(30);
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        c.game.scene().Frame(bench::LoadedGame::kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["calendar_shown"] = c.screen()->IsShow() ? 1 : 0;
}
BENCHMARK(BM_CalendarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
