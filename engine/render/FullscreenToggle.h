// F11 and Alt+Enter switch the game's window between a window and the desktop's full screen, where the
// game is letterboxed as in any window wider than it. The choice is kept in the preferences store, so
// the next start opens the same way (the command line may say otherwise for one run). The keys are read
// once the input system has built the frame; with no window (headless) they do nothing.
#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class FullscreenToggle final : public EngineSystem {
public:
    // The preferences key of the choice: "1" full screen, "0" a window.
    static constexpr const char* kPreference = "Fullscreen";

    int Order() const override { return -80; }  // after the input system
    void BeginFrame() override;

    // F11, or Enter with an Alt key held, went down this frame.
    static bool KeysPressed();
    // The last choice stored, in this run or an earlier one; false when none is.
    static bool Remembered();
    // Puts the game's window into the desktop's full screen or back into a window; false when no
    // window is open or the platform refused.
    static bool Set(bool fullscreen);
    static bool IsOn();
};

}  // namespace engine
