/*
 * Calls Scene::Frame in a loop until quit is requested or maxFrames is reached, passing either the
 * fixed step or the measured time since the previous frame.
 */
#include "engine/core/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace engine {

std::int64_t RunMainLoop(Scene& scene, const MainLoopOptions& options) {
    using Clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    auto last = Clock::now();
    while (!Application::QuitRequested() && (options.maxFrames < 0 || frames < options.maxFrames)) {
        const auto now = Clock::now();
        if (options.fixedStep) {
            scene.Frame(options.fixedDelta);
        } else {
            const float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            scene.Frame(dt);
        }
        if (!options.fixedStep || options.paced) {
            if (Application::targetFrameRate > 0) {
                // The wait ends one frame length after this frame's start, so its work counts: at
                // 60 per second, 5 ms of work leaves about 11.7 ms of sleep.
                const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(1.0 / Application::targetFrameRate));
                std::this_thread::sleep_until(frameEnd);
            }
        }
        ++frames;
    }
    return frames;
}

}  // namespace engine
