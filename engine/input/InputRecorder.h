// Writes what the player does to an input script as it happens (presses, moves and releases of the
// primary button or first finger, the back key, the keys and gamepad buttons a script names pressed
// and let go, the left stick's moves, and the app going to the background and back, as
// the window minimised and restored), headed by the run's seed and the screen size, so the run
// replays headless frame for frame.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"

namespace engine {

class ApplicationPause;

class InputRecorder final : public EngineSystem {
public:
    // pause: the scene's watch of the background, when it has one.
    InputRecorder(const std::string& path, std::uint32_t seed, const ApplicationPause* pause = nullptr);
    ~InputRecorder() override;

    bool IsOpen() const { return mOut.is_open(); }

    int Order() const override { return -85; }  // after the input system has built this frame
    void BeginFrame() override;

private:
    Vector2 WindowPixels() const;
    void Write(const char* command, Vector2 position);
    void WriteKeysAndPad();

    std::ofstream mOut;
    std::uint32_t mSeed;
    const ApplicationPause* mPause;
    bool mInBackground = false;
    std::int64_t mFrame = 0;
    Vector2 mLast;
    Vector2 mStick;  // where the left stick stood in the last line written
};

}  // namespace engine
