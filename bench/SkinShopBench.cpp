// The skins shop: one frame while a finger drags the thirty-skin list up and down (game logic and
// UI, and with drawing on the software renderer), and opening the shop (building its thirty items and showing it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "game/ui/UIScrollRectController.h"
#include "game/ui/UISkin.h"
#include "game/ui/UISkinItem.h"
#include "scene/GameScene.h"
#include "support/TempStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Shop {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    UIControl* control = nullptr;
    engine::EventSystem* events = nullptr;
    engine::PointerState pointer;
    explicit Shop(bool drawn = false) {
        engine::ScriptedInput::Clear();
        engine::Screen::SetSize(720, 1280);
        if (drawn) scene->AddSystem<engine::Renderer>(*scene, engine::RendererOptions{true, 720, 1280, "bench"});
        auto* pump = scene->AddSystem<engine::EventPump>();
        scene->AddSystem<engine::Input>(pump);
        events = scene->AddSystem<engine::EventSystem>(*scene);
        events->SetPointerSource([this] { return pointer; });
        control = game_scene::Build(*scene);
        for (int i = 0; i < 600 && control->uiLoadingScene->gameObject()->activeSelf(); ++i) scene->Step(1, kFrame);
        control->uiHome->ShowSkin();
        for (int i = 0; i < 120 && !control->uiSkin->IsShow(); ++i) scene->Step(1, kFrame);
        scene->Step(30, kFrame);
    }
};

// state.range(0): 1 also draws each frame on the software renderer.
void BM_SkinShopScrollFrame(benchmark::State& state) {
    TempStore store;
    Shop shop(state.range(0) != 0);
    // A finger on the list, moving it up and down 700 pixels every two seconds.
    shop.pointer = {{360, 500}, true, true, false};
    shop.scene->Frame(kFrame);
    shop.pointer.pressed = false;
    std::int64_t frame = 0;
    const auto move = [&] {
        const float phase = static_cast<float>(frame % 120) / 120.f;
        const float y = 500 + 700 * (phase < 0.5f ? phase * 2 : 2 - phase * 2);
        shop.pointer.position = {360, y};
        ++frame;
        shop.scene->Frame(kFrame);
    };
    for (int i = 0; i < 240; ++i) move();  // warm: every item has been shown and hidden
    engine::Transform* page = shop.control->uiSkin->mScrollController->GetPages()[0];
    float lowest = page->anchoredPosition().y, highest = lowest;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        move();
        lowest = std::min(lowest, page->anchoredPosition().y);
        highest = std::max(highest, page->anchoredPosition().y);
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    int shown = 0;
    for (UISkinItem* item : shop.control->uiSkin->mSkinItemList) shown += item->mContent->activeSelf() ? 1 : 0;
    state.counters["items_shown"] = shown;
    state.counters["list_travel"] = highest - lowest;  // how far the list went: it did scroll
}
BENCHMARK(BM_SkinShopScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SkinShopOpen(benchmark::State& state) {
    TempStore store;
    Shop shop;
    UISkin* skin = shop.control->uiSkin;
    for (auto _ : state) {
        state.PauseTiming();
        skin->Close(false);
        for (UISkinItem* item : skin->mSkinItemList) engine::Destroy(item->gameObject());
        shop.scene->Step(2, kFrame);
        state.ResumeTiming();
        skin->InitWidgets();
        skin->Show(false);
        shop.scene->Frame(kFrame);
    }
    state.counters["items"] = static_cast<double>(skin->mSkinItemList.size());
}
BENCHMARK(BM_SkinShopOpen)->Unit(benchmark::kMillisecond);

}  // namespace
