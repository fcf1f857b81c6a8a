// Test entry point: every test runs headless (SDL's dummy video and audio drivers) and with the log
// kept off stderr below warnings, so failures stay readable.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Debug::SetStderrLevel(engine::LogLevel::Warning);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
