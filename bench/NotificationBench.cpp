// The reminders' cost while the game runs: a frame while the notification manager waits for a
// configuration that never comes, with a reminder scheduled that is not due yet (the service looks
// at the clock every second).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "ads/AdConfig.h"
#include "ads/NotificationManager.h"
#include "engine/core/Scene.h"
#include "engine/device/LocalNotifications.h"

namespace {

void BM_NotificationWaitFrame(benchmark::State& state) {
    engine::Scene scene;
    engine::LocalNotifications::Options options;
    options.desktop = false;
    engine::LocalNotifications& service = engine::LocalNotifications::Of(scene);
    service.Configure(options);
    AdConfig::Instance()->Init();  // no remote settings: never ready
    NotificationManager::Instance()->Init();
    service.ScheduleAfter(3600, 24, "Brickfall", "not yet", {}, 1);
    scene.Step(120, 1.0f / 60.0f);
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["still_waiting"] = AdConfig::Instance()->ready ? 0 : 1;
}
BENCHMARK(BM_NotificationWaitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
