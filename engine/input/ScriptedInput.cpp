/*
 * Holds one queue of frames, each a list of actions, shared by all callers. Add puts an action
 * into the newest frame, NextFrame opens another behind it and TakeFrame hands out the oldest.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScriptedInput::Script& ScriptedInput::Frames() {
    static Script script;
    return script;
}

void ScriptedInput::Script::Open() {
    // Also true for the first frame, when there are no slots yet. With three full slots and head
    // at 1, the order 1 2 0 is rotated to the front and the new slot becomes the fourth.
    if (count == slots.size()) {
        // Full: the queued frames are moved to the front, in order, and a new slot goes behind them.
        std::rotate(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(head), slots.end());
        head = 0;
        slots.emplace_back();
    }
    // Counted first, because Back() finds the new slot from `count`. Clearing drops a reused
    // slot's old actions.
    ++count;
    Back().clear();
}

void ScriptedInput::Add(Action action) {
    Script& script = Frames();
    if (script.count == 0) script.Open();
    script.Back().push_back(action);
}

void ScriptedInput::Press(Vector2 position) { Add({Action::Kind::Press, 0, position}); }
void ScriptedInput::Move(Vector2 position) { Add({Action::Kind::Move, 0, position}); }
void ScriptedInput::Release() { Add({Action::Kind::Release, 0, {}}); }
void ScriptedInput::FingerDown(int id, Vector2 position) { Add({Action::Kind::FingerDown, id, position}); }
void ScriptedInput::FingerMove(int id, Vector2 position) { Add({Action::Kind::FingerMove, id, position}); }
void ScriptedInput::FingerUp(int id) { Add({Action::Kind::FingerUp, id, {}}); }
void ScriptedInput::KeyDown(KeyCode key) { Add({Action::Kind::KeyDown, static_cast<int>(key), {}}); }
void ScriptedInput::KeyUp(KeyCode key) { Add({Action::Kind::KeyUp, static_cast<int>(key), {}}); }

void ScriptedInput::PadDown(GamepadButton button) { Add({Action::Kind::PadDown, static_cast<int>(button), {}}); }
void ScriptedInput::PadUp(GamepadButton button) { Add({Action::Kind::PadUp, static_cast<int>(button), {}}); }
void ScriptedInput::PadAxis(GamepadAxis axis, float value) {
    Add({Action::Kind::PadAxis, static_cast<int>(axis), {value, 0}});
}

void ScriptedInput::BackKey() {
    KeyDown(KeyCode::Back);
    KeyUp(KeyCode::Back);
}

void ScriptedInput::Drag(Vector2 start, float degrees, float pixels, int frames) {
    const float a = degrees * Deg2Rad;
    const Vector2 direction{std::cos(a), std::sin(a)};
    Press(start);
    NextFrame();
    // With 4 frames and 100 pixels the moves reach 25, 50, 75 and 100.
    for (int i = 1; i <= frames; ++i) {
        Move(start + direction * (pixels * static_cast<float>(i) / static_cast<float>(frames)));
        NextFrame();
    }
    Release();
    NextFrame();
}

void ScriptedInput::NextFrame() {
    Script& script = Frames();
    // On an empty queue this opens two frames: the current one, left without actions, and the
    // next.
    if (script.count == 0) script.Open();
    script.Open();
}

// Frames without actions do not count, so this may be true while TakeFrame still has frames to
// hand out.
bool ScriptedInput::Empty() {
    const Script& script = Frames();
    for (std::size_t i = 0; i < script.count; ++i) {
        if (!script.slots[(script.head + i) % script.slots.size()].empty()) return false;
    }
    return true;
}

void ScriptedInput::Clear() {
    Script& script = Frames();
    // The slots stay as they are; Open clears each when it is used again.
    script.head = 0;
    script.count = 0;
}

void ScriptedInput::TakeFrame(std::vector<Action>& frame) {
    frame.clear();
    Script& script = Frames();
    if (script.count == 0) return;
    // The list passed in was cleared above, so the slot gets back an empty one.
    std::swap(frame, script.slots[script.head]);
    script.head = (script.head + 1) % script.slots.size();
    --script.count;
}

}  // namespace engine
