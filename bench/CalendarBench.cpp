// The calendar screen: building one month's page (the 42 date cells, the selection and the play
// buttons) and one frame while the calendar is shown (logic and layout; BM_CalendarDrawnFrame draws it).
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "scene/GameScene.h"
#include "support/TempStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Calendar {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    UIControl* control = nullptr;
    Calendar() {
        engine::LocalDate::SetToday(engine::LocalDate{2019, 3, 15});
        engine::ScriptedInput::Clear();
        engine::Screen::SetSize(720, 1280);
        auto* pump = scene->AddSystem<engine::EventPump>();
        scene->AddSystem<engine::Input>(pump);
        control = game_scene::Build(*scene);
        for (int i = 0; i < 600 && control->uiLoadingScene->gameObject()->activeSelf(); ++i) scene->Step(1, kFrame);
        control->uiHome->ShowDailyChallenge();
        scene->Step(90, kFrame);
    }
    ~Calendar() { engine::LocalDate::SetToday(std::nullopt); }
    UIDailyChallenge* screen() const { return control->uiDailyChallenge; }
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
    c.scene->Step(30, kFrame);
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        c.scene->Frame(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["calendar_shown"] = c.screen()->IsShow() ? 1 : 0;
}
BENCHMARK(BM_CalendarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
