// The game's screens outside play, drawn offscreen as a player sees them: the home screen, the skins
// shop, the daily calendar, the options pop-up over home, and the pause and continue pop-ups over an
// endless game. Each reports the frame's time, its drawing's, and allocations per frame once the
// screen has opened and settled.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "FrameProbe.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "scene/GameScene.h"
#include "support/TempStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct DrawnGame {
    TempStore store;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    std::unique_ptr<bench::FrameProbe> probe;
    UIControl* control = nullptr;
    DrawnGame() {
        engine::LocalDate::SetToday(engine::LocalDate{2019, 3, 15});
        engine::ScriptedInput::Clear();
        engine::Screen::SetSize(720, 1280);
        auto* pump = scene->AddSystem<engine::EventPump>();
        scene->AddSystem<engine::Input>(pump);
        scene->AddSystem<engine::Renderer>(*scene, engine::RendererOptions{true, 720, 1280, "bench"});
        probe = std::make_unique<bench::FrameProbe>(*scene);
        control = game_scene::Build(*scene);
        for (int i = 0; i < 600 && control->uiLoadingScene->gameObject()->activeSelf(); ++i) scene->Step(1, kFrame);
    }
    ~DrawnGame() {
        control = nullptr;
        probe.reset();
        scene.reset();
        engine::LocalDate::SetToday(std::nullopt);
    }
};

// Opens a screen from home, lets it settle (its opening animation done, every picture drawn once)
// and measures its frames.
void RunScreen(benchmark::State& state, const std::function<void(UIControl&)>& open) {
    DrawnGame g;
    g.scene->Step(60, kFrame);
    if (open) open(*g.control);
    g.scene->Step(120, kFrame);
    double allocations = 0, draw = 0, frames = 0;
    for (auto _ : state) {
        const bench::FrameCost c = g.probe->Frame(kFrame);
        allocations += static_cast<double>(c.allocations);
        draw += c.drawSeconds;
        frames += 1;
    }
    state.counters["allocs_per_frame"] = allocations / frames;
    state.counters["draw_us"] = draw * 1e6 / frames;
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
