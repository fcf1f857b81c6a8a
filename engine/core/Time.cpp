/*
 * Holds one process-wide set of clock values, which Save copies out into a Clock and Load
 * overwrites as a whole, so one clock can be exchanged for another.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
double Time::time = 0;
double Time::unscaledTime = 0;
float Time::timeScale = 1;
float Time::fixedDeltaTime = Time::kFixedDeltaTime;
double Time::fixedTime = 0;
std::int64_t Time::frameCount = 0;
std::int64_t Time::fixedTickCount = 0;
bool Time::inFixedTimeStep = false;

Time::Clock Time::Save() {
    // The values are matched to Clock's members by position, so this order must follow their
    // declaration; two swapped doubles would still compile.
    return {deltaTime,      unscaledDeltaTime, time,       unscaledTime,   timeScale,
            fixedDeltaTime, fixedTime,         frameCount, fixedTickCount, inFixedTimeStep};
}

void Time::Load(const Clock& clock) {
    deltaTime = clock.deltaTime;
    unscaledDeltaTime = clock.unscaledDeltaTime;
    time = clock.time;
    unscaledTime = clock.unscaledTime;
    timeScale = clock.timeScale;
    fixedDeltaTime = clock.fixedDeltaTime;
    fixedTime = clock.fixedTime;
    frameCount = clock.frameCount;
    fixedTickCount = clock.fixedTickCount;
    inFixedTimeStep = clock.inFixedTimeStep;
}

}  // namespace engine
