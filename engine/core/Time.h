// Game time as components read it: the frame's scaled delta, time since start, the fixed step.
// Each scene owns its clock; these values are the clock of the current scene (Scene::Current), put
// here when that scene becomes current and kept by it when another one does. The scene's frame loop
// is the only writer.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // 50 physics ticks per second
    static constexpr float kMaximumDeltaTime = 0.3333f;

    static float deltaTime;  // scaled delta of this frame (fixed delta inside FixedUpdate)
    static float unscaledDeltaTime;
    static double time;  // scaled game time since start, at the start of this frame
    static double unscaledTime;
    static float timeScale;
    static float fixedDeltaTime;
    static double fixedTime;         // scaled time of the current or last fixed tick
    static std::int64_t frameCount;  // frames begun so far
    static std::int64_t fixedTickCount;
    static bool inFixedTimeStep;

    // One scene's clock: every value above.
    struct Clock {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        float timeScale = 1;
        float fixedDeltaTime = kFixedDeltaTime;
        double fixedTime = 0;
        std::int64_t frameCount = 0;
        std::int64_t fixedTickCount = 0;
        bool inFixedTimeStep = false;
    };
    static Clock Save();
    static void Load(const Clock& clock);
    static void Reset() { Load(Clock{}); }
};

}  // namespace engine
