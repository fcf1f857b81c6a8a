// A one-shot frame under its heaviest load: the volley of 100 balls in flight against a full level
// of ten floors (70 bricks too strong to break), game logic, physics and UI (drawing is
// BM_RenderFrame's); reports the allocations per frame once the volley is out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "game/data/DataOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "game/playfield/BottomBorderCheck.h"
#include "game/ui/UIControl.h"
#include "game/ui/UILoadingScene.h"
#include "scene/GameScene.h"
#include "support/TempStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string TenFloors(const std::string& floor) {
    std::string text = floor;
    for (int i = 1; i < 10; ++i) text += "," + floor;
    return text;
}

void BM_OneShotVolleyFrame(benchmark::State& state) {
    TempStore store;
    engine::ScriptedInput::Clear();
    engine::Screen::SetSize(720, 1280);
    auto scene = std::make_unique<engine::Scene>();
    auto* pump = scene->AddSystem<engine::EventPump>();
    scene->AddSystem<engine::Input>(pump);
    UIControl* control = game_scene::Build(*scene);
    // Through the start-up and home, as the one-shot button opens the mode.
    control->mOpeningMode = GameMode::rotate;
    for (int i = 0;
         i < 600 && (!control->uiGameOneshot->IsShow() || control->uiLoadingScene->gameObject()->activeSelf()); ++i)
        scene->Step(1, kFrame);
    const int index = DataOneShot::Instance()->GetCurrentLevelIndex();
    control->mOneShotLevelTypes[index] = TenFloors("1;-1;-2;15;-3;-4;1");
    control->mOneShotLevelValues[index] = TenFloors("1000000;1000000;1000000;1000000;1000000;1000000;1000000");
    control->mOneShotLevelConfigs[index] = "1,10,70,60";
    UIGameOneShot* game = control->uiGameOneshot;
    game->GameRetry();
    scene->Step(90, kFrame);  // the level comes down
    // The bottom border sends no ball home: the volley stays in flight for the whole run.
    for (auto* check : scene->Find("Canvas")->GetComponentsInChildren<BottomBorderCheck>()) engine::Destroy(check);
    game->mPlayer->Shoot(70);
    scene->Step(720, kFrame);  // all 100 fired, pools and contact lists warm
    const std::size_t inFlight = game->mPlayer->mShootedBalls.size();

    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene->Frame(kFrame);
        ++frames;
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["balls_in_flight"] = static_cast<double>(inFlight);
}
BENCHMARK(BM_OneShotVolleyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
