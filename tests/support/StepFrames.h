// Steps a scene while work on other threads (the web client's worker, a server) catches up: frames of
// 0.02 s of game time with a short real pause between them, until a condition holds or the real-time
// limit passes. Answers whether the condition came true.
#pragma once

#include <chrono>
#include <thread>

#include "engine/core/Scene.h"

namespace testsupport {

template <class Condition>
bool StepUntil(engine::Scene& scene, Condition done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        scene.Step(1, 0.02f);
    }
    return true;
}

}  // namespace testsupport
