// A list screen: a scroll view whose content is a grid of 30 items (a panel, an icon and a label
// each, laid out by a GridLayoutGroup sized by a ContentSizeFitter), with the canvas, event system
// and offscreen renderer of a real screen, idle and while the list scrolls. Reports allocations per
// frame; the goal in steady state is 0 (the layout is not rebuilt while nothing it depends on
// changes, and scrolling moves the content, not the items in it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "scene/UiKit.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

ScrollRect* BuildGridScreen(Scene& scene) {
    scene.CreateGameObject("Camera")->AddComponent<Camera>();
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->transform()->MakeRect();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();

    uikit::Panel(canvas->transform(), "List", {680, 1000});
    GameObject* view = uikit::MakeRect("Viewport", scene.Find("Canvas/List")->transform(), {640, 900});
    view->AddComponent<RectMask2D>();
    GameObject* content = uikit::MakeRect("Content", view->transform(), {640, 0}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 240};
    grid->spacing = {20, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->transform();
    scroll->horizontal = false;

    for (int i = 0; i < 30; ++i) {
        engine::Image* item = uikit::Panel(content->transform(), "Item", {200, 240}, {}, uikit::PanelStyle::Light);
        uikit::Icon(item->transform(), "Textures/Skin/skin_00", {120, 120}, {0, 30});
        GameObject* label = uikit::MakeRect("Name", item->transform(), {180, 40}, {0, -80});
        uikit::Label(label->transform(), "Skin " + std::to_string(i + 1), 28, uikit::colors::kTextDark);
    }
    return scroll;
}

// Frames of the screen, idle or scrolling the list up and down, and their allocations.
void RunGridScreen(benchmark::State& state, bool scrolling) {
    Scene scene;
    auto* pump = scene.AddSystem<EventPump>();
    scene.AddSystem<Input>(pump);
    scene.AddSystem<Renderer>(scene, RendererOptions{true, 720, 1280, "bench"});
    scene.AddSystem<EventSystem>(scene);
    ScrollRect* scroll = BuildGridScreen(scene);
    constexpr int kScrollCycle = 120;  // frames from the top to the bottom and back
    const auto scrollTo = [scroll](std::int64_t frame) {
        const float phase = static_cast<float>(frame % kScrollCycle) / static_cast<float>(kScrollCycle);
        scroll->SetVerticalNormalizedPosition(phase < 0.5f ? 2 * phase : 2 - 2 * phase);
    };
    scene.Step(30, kFrame);  // laid out, texts baked, caches warm
    // Scrolling, every item has come into view once (its texts and pictures drawn the first time).
    for (int frame = 0; scrolling && frame < kScrollCycle; ++frame) {
        scrollTo(frame);
        scene.Frame(kFrame);
    }

    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    double travel = 0;  // how far the content moved, in canvas units
    for (auto _ : state) {
        const float y = scroll->content->anchoredPosition().y;
        if (scrolling) scrollTo(frames);
        scene.Frame(kFrame);
        travel += std::abs(scroll->content->anchoredPosition().y - y);
        ++frames;
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["travel_per_frame"] = travel / static_cast<double>(frames);
}

void BM_GridScreenFrame(benchmark::State& state) { RunGridScreen(state, false); }
void BM_GridScreenScrolling(benchmark::State& state) { RunGridScreen(state, true); }
BENCHMARK(BM_GridScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridScreenScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
