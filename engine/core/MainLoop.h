// Runs a scene until it is asked to quit or a frame budget is spent: on a real clock paced to the
// target frame rate, or headless with a fixed 1/60 s of game time per frame as fast as the machine goes.
#pragma once

#include <cstdint>

namespace engine {

class Scene;

struct MainLoopOptions {
    bool fixedStep = false;  // headless: every frame advances exactly fixedDelta
    float fixedDelta = 1.0f / 60.0f;
    // With fixedStep: still wait for the real clock between frames (a recorded game that replays
    // exactly, played at its real speed).
    bool paced = false;
    std::int64_t maxFrames = -1;  // < 0: until quit
};

// Returns the number of frames run.
std::int64_t RunMainLoop(Scene& scene, const MainLoopOptions& options);

}  // namespace engine
