// Plays an input script into the scripted input, frame by frame from the program's first frame,
// asks for each of its screenshots once the frame it names has been drawn, and hands its `show`
// requests to the program.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputScript.h"

namespace engine {

class InputScriptPlayer final : public EngineSystem {
public:
    // screenshot writes the last drawn frame to a file and says whether it could; show opens a
    // pop-up by its template name.
    InputScriptPlayer(InputScript script, std::function<bool(const std::string&)> screenshot,
                      std::function<void(const std::string&)> show = {});

    int Order() const override { return -95; }  // before the input system reads the scripted input
    void BeginFrame() override;
    void EndFrame() override;

    bool Finished() const { return mNext >= mScript.events.size(); }
    int screenshotsFailed() const { return mFailed; }

private:
    Vector2 ToScreen(Vector2 windowPixels) const;

    InputScript mScript;
    std::function<bool(const std::string&)> mScreenshot;
    std::function<void(const std::string&)> mShow;
    std::int64_t mFrame = 0;
    std::size_t mNext = 0;
    int mFailed = 0;
};

}  // namespace engine
