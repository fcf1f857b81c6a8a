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

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = fixedTime = 0;
    timeScale = 1;
    fixedDeltaTime = kFixedDeltaTime;
    frameCount = fixedTickCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
