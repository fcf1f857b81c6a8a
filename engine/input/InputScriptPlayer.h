// Plays an input script into the scripted input, frame by frame from the program's first frame: its
// window lines become the platform's window events of that frame, its screenshots are asked for and
// its expectations checked once the frame they name has run, and its `show` requests go to the
// program. The first expectation that does not hold ends the run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputScript.h"

namespace engine {

class InputScriptPlayer final : public EngineSystem {
public:
    // What the program does for the script.
    struct Hooks {
        // Writes the last drawn frame to a file and says whether it could.
        std::function<bool(const std::string&)> screenshot;
        // Opens a pop-up by its template name.
        std::function<void(const std::string&)> show;
        // The name of what is on top of the screen now (a screen or pop-up's class name).
        std::function<std::string()> onTop;
        // When given, the gamepad lines press a pad the platform reads (a virtual one) instead of the
        // scripted input: a button held or let go, a tap, the left stick.
        std::function<void(GamepadButton, bool)> padButton;
        std::function<void(GamepadButton)> padTap;
        std::function<void(Vector2)> padStick;
    };

    InputScriptPlayer(InputScript script, Hooks hooks);

    // Before the event pump, so a window line is read in its own frame, and before the input system
    // reads the scripted input.
    int Order() const override { return -110; }
    void BeginFrame() override;
    void EndFrame() override;

    bool Finished() const { return mNext >= mScript.events.size(); }
    int screenshotsFailed() const { return mFailed; }
    // "line N: expected X, found Y" for the expectation that ended the run; empty while all held.
    const std::string& expectationFailed() const { return mExpectationFailed; }

private:
    Vector2 ToScreen(Vector2 windowPixels) const;
    void Check(const InputScript::Event& expectation);

    InputScript mScript;
    Hooks mHooks;
    std::int64_t mFrame = 0;
    std::size_t mNext = 0;
    int mFailed = 0;
    std::string mExpectationFailed;
};

}  // namespace engine
