/*
 * Plays a script's events in step with the program's frames. BeginFrame counts the frame up and
 * sends its events to ScriptedInput, the hooks or SDL's event queue; EndFrame goes over the same
 * events for screenshots and expectations and moves mNext past them. Both must run once per frame,
 * in that order: BeginFrame reads from mNext without moving it, so without EndFrame the later
 * events would never be reached.
 */
#include "engine/input/InputScriptPlayer.h"

#include <SDL2/SDL_events.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

// The event a window manager sends when the game's window is minimised or restored.
void SendWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    // SDL copies the event into its queue, so a local one will do. Only a negative result is an
    // error; 0 means an event filter dropped it.
    if (SDL_PushEvent(&event) < 0)
        Debug::LogError(std::string("input script: cannot send a window event: ") + SDL_GetError());
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, Hooks hooks)
    : mScript(std::move(script)), mHooks(std::move(hooks)) {}

// Scales from the script's screen to the current one and turns y over, as scripts count from the
// top and the game from the bottom. From 720 x 1280 to 1080 x 1920, the point 360 700 becomes 540
// 870.
Vector2 InputScriptPlayer::ToScreen(Vector2 p) const {
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    return {p.x * w / mScript.screen.x, h - p.y * h / mScript.screen.y};
}

void InputScriptPlayer::BeginFrame() {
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
                // Release carries no position, so the pointer is first moved to the point the line
                // names.
                ScriptedInput::Move(ToScreen(e.position));
                ScriptedInput::Release();
                break;
            case InputScript::Event::Key:
                for (KeyCode key : e.keys) ScriptedInput::KeyDown(key);
                // Let go in reverse, so in Alt+Enter the Alt is still held when Enter goes up.
                for (auto key = e.keys.rbegin(); key != e.keys.rend(); ++key) ScriptedInput::KeyUp(*key);
                break;
            case InputScript::Event::KeyDown:
                for (KeyCode key : e.keys) ScriptedInput::KeyDown(key);
                break;
            case InputScript::Event::KeyUp:
                for (auto key = e.keys.rbegin(); key != e.keys.rend(); ++key) ScriptedInput::KeyUp(*key);
                break;
            case InputScript::Event::Pad:
                // With a hook the scripted input is left alone, so the press is not sent by both
                // ways.
                if (mHooks.padTap) {
                    mHooks.padTap(e.button);
                    break;
                }
                ScriptedInput::PadDown(e.button);
                ScriptedInput::PadUp(e.button);
                break;
            case InputScript::Event::PadDown:
            case InputScript::Event::PadUp:
                if (mHooks.padButton) {
                    mHooks.padButton(e.button, e.kind == InputScript::Event::PadDown);
                } else if (e.kind == InputScript::Event::PadDown) {
                    ScriptedInput::PadDown(e.button);
                } else {
                    ScriptedInput::PadUp(e.button);
                }
                break;
            case InputScript::Event::Stick:
                // The stick's values go on as written, without ToScreen: they are not pixels.
                if (mHooks.padStick) {
                    mHooks.padStick(e.position);
                    break;
                }
                ScriptedInput::PadAxis(GamepadAxis::LeftX, e.position.x);
                ScriptedInput::PadAxis(GamepadAxis::LeftY, e.position.y);
                break;
            case InputScript::Event::Show:
                if (mHooks.show) mHooks.show(e.file);
                break;
            case InputScript::Event::Minimise:
                SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                break;
            case InputScript::Event::Restore:
                SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
                break;
            case InputScript::Event::Screenshot:
            case InputScript::Event::Expect:
                break;  // once the frame has run
        }
    }
}

void InputScriptPlayer::EndFrame() {
    // Steps over events of every kind, not just the two handled here, as this is what moves mNext
    // on and lets Finished become true.
    for (; mNext < mScript.events.size() && mScript.events[mNext].frame <= mFrame; ++mNext) {
        const InputScript::Event& e = mScript.events[mNext];
        if (e.kind == InputScript::Event::Expect) Check(e);
        if (e.kind != InputScript::Event::Screenshot) continue;
        // A missing hook counts as a failed screenshot too. The run goes on either way.
        if (!mHooks.screenshot || !mHooks.screenshot(e.file)) {
            ++mFailed;
            Debug::LogError("input script: cannot write the screenshot " + e.file);
        }
    }
}

void InputScriptPlayer::Check(const InputScript::Event& expectation) {
    // Keeps the first failure: another expectation, say in the same frame, must not replace its
    // message.
    if (!mExpectationFailed.empty()) return;
    // Without the hook nothing is found, so the expectation fails, as Parse gives it a name that
    // is never empty.
    const std::string found = mHooks.onTop ? mHooks.onTop() : std::string();
    if (found == expectation.file) return;
    mExpectationFailed = "line " + std::to_string(expectation.line) + ": expected " + expectation.file + ", found " +
                         (found.empty() ? "nothing" : found);
    Debug::Log("input script: " + mExpectationFailed);
    Application::Quit();
}

}  // namespace engine
