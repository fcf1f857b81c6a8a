// One frame of the engine core under load: 1,000 objects with an Update each, 200 running routines
// and 200 running tweens.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/tween/DOTween.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// The loop never ends, so each routine adds one per frame for as long as it runs; it holds
// `counter` by reference, which must outlive the last frame stepped.
Routine Ticker(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    int counter = 0;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = scene.CreateGameObject("o");
        go->AddComponent<Spinner>();
        objects.push_back(go);
    }
    for (int i = 0; i < 200; ++i)
        objects[static_cast<std::size_t>(i)]->GetComponent<Spinner>()->StartCoroutine(Ticker(counter));
    // Tweens go on objects 500 to 699 and routines on 0 to 199, so no object carries both. Endless
    // loops keep the load constant: a one-second tween would otherwise finish after about 60
    // frames.
    for (int i = 0; i < 200; ++i) {
        DOLocalMoveY(objects[static_cast<std::size_t>(500 + i)]->transform(), 100.f, 1.0f)->SetLoops(-1);
    }
    // One untimed frame keeps first-frame work out of the measurement.
    scene.Frame(1.0f / 60);
    for (auto _ : state) {
        scene.Frame(1.0f / 60);
    }
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
