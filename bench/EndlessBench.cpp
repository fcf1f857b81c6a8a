// The endless game under load: one frame of the endless screen with 60 balls in flight among 42
// bricks (game logic, physics and UI; drawing is BM_RenderFrame's), and headless self-play over 100
// floors.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataUser.h"
#include "game/modes/AutoPlayer.h"
#include "game/modes/UIGame.h"
#include "game/playfield/BottomBorderCheck.h"
#include "game/playfield/Player.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "game/ui/UITipGuide.h"
#include "scene/GameScene.h"
#include "support/TempStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Game {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    UIControl* control = nullptr;
    Game() {
        engine::ScriptedInput::Clear();
        engine::Screen::SetSize(720, 1280);
        auto* pump = scene->AddSystem<engine::EventPump>();
        scene->AddSystem<engine::Input>(pump);
        control = game_scene::Build(*scene);
        // Through the loading screen to home, and on into the endless game with its guide put away.
        for (int i = 0; i < 600 && control->uiLoadingScene->gameObject()->activeSelf(); ++i) scene->Step(1, kFrame);
        control->uiHome->ShowGame();
        for (int i = 0; i < 120 && !game()->IsShow(); ++i) scene->Step(1, kFrame);
        if (UITipGuide* guide = control->uiGuide.Get()) guide->Close(false);
        scene->Step(2, kFrame);
    }
    UIGame* game() const { return control->uiGame; }
};

void BM_EndlessFrame(benchmark::State& state) {
    TempStore store;
    // A saved game of six full floors of bricks too strong to break, resumed with 60 balls.
    DataUser::Floors codes(6, std::vector<int>(7, 1));
    DataUser::Floors values(6, std::vector<int>(7, 1000000));
    engine::PlayerPrefs::SetString("DataUserSave", "");
    {
        engine::Scene setup;
        DataUser::Instance()->SetBallNumAndBoardList(60, codes);
        DataUser::Instance()->SetBoardValueList(values);
    }
    Game g;
    g.scene->Step(90, kFrame);  // the resumed board comes down
    // The bottom border sends no ball home: the volley stays in flight for the whole run.
    for (auto* check : g.scene->Find("Canvas")->GetComponentsInChildren<BottomBorderCheck>()) engine::Destroy(check);
    g.game()->mPlayer->Shoot(80);
    g.scene->Step(420, kFrame);  // all 60 fired, pools and contact lists warm
    const std::size_t inFlight = g.game()->mPlayer->mShootedBalls.size();

    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        g.scene->Frame(kFrame);
        ++frames;
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["balls_in_flight"] = static_cast<double>(inFlight);
}
BENCHMARK(BM_EndlessFrame)->Unit(benchmark::kMicrosecond);

void BM_Autoplay(benchmark::State& state) {
    double gameSeconds = 0;
    int floors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TempStore store;
        engine::Random::InitState(7);
        auto g = std::make_unique<Game>();
        g->scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        const double startTime = engine::Time::time;
        floors = 0;
        int lastScore = g->game()->mCurrentScore;
        state.ResumeTiming();
        while (floors < 100) {
            g->scene->Frame(kFrame);
            const int score = g->game()->mCurrentScore;
            if (score > lastScore) floors += score - lastScore;
            lastScore = score;
        }
        state.PauseTiming();
        gameSeconds += engine::Time::time - startTime;
        g.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["floors"] = floors;
}
BENCHMARK(BM_Autoplay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
