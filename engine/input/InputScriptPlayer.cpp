/*
 * Feeds recorded events into the scripted input as a frame begins and takes the requested
 * screenshots as it ends. Both passes share mNext: BeginFrame reads ahead from it without moving
 * it, and EndFrame then moves it past the finished frame. The events must therefore be sorted by
 * frame number.
 */
#include "engine/input/InputScriptPlayer.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(InputScript script, std::function<bool(const std::string&)> screenshot,
                                     std::function<void(const std::string&)> show)
    : mScript(std::move(script)), mScreenshot(std::move(screenshot)), mShow(std::move(show)) {}

Vector2 InputScriptPlayer::ToScreen(Vector2 p) const {
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    // Script y runs down and input y runs up: with a 1080 x 1920 script on a 540 x 960 screen,
    // (540, 480) becomes (270, 720).
    return {p.x * w / mScript.screen.x, h - p.y * h / mScript.screen.y};
}

void InputScriptPlayer::BeginFrame() {
    // Counted before the events are read, so the first frame is number 1.
    ++mFrame;
    for (std::size_t i = mNext; i < mScript.events.size() && mScript.events[i].frame == mFrame; ++i) {
        const InputScript::Event& e = mScript.events[i];
        switch (e.kind) {
            case InputScript::Event::Down:
                ScriptedInput::Press(ToScreen(e.position));
                break;
            case InputScript::Event::Move:
                ScriptedInput::Move(ToScreen(e.position));
                break;
            case InputScript::Event::Up:
                // Release carries no position, so the pointer is moved to the lift point first.
                ScriptedInput::Move(ToScreen(e.position));
                ScriptedInput::Release();
                break;
            case InputScript::Event::Back:
                ScriptedInput::BackKey();
                break;
            case InputScript::Event::Show:
                if (mShow) mShow(e.file);
                break;
            case InputScript::Event::Screenshot:
                break;  // once the frame is drawn
        }
    }
}

void InputScriptPlayer::EndFrame() {
    for (; mNext < mScript.events.size() && mScript.events[mNext].frame <= mFrame; ++mNext) {
        const InputScript::Event& e = mScript.events[mNext];
        if (e.kind != InputScript::Event::Screenshot) continue;
        // Without a screenshot callback, a requested shot counts as failed.
        if (!mScreenshot || !mScreenshot(e.file)) {
            ++mFailed;
            Debug::LogError("input script: cannot write the screenshot " + e.file);
        }
    }
}

}  // namespace engine
