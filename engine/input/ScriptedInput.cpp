#include "engine/input/ScriptedInput.h"

namespace engine {

std::deque<std::vector<ScriptedInput::Action>>& ScriptedInput::Frames() {
    static std::deque<std::vector<Action>> frames;
    return frames;
}

void ScriptedInput::Add(Action action) {
    auto& frames = Frames();
    if (frames.empty()) frames.emplace_back();
    frames.back().push_back(action);
}

void ScriptedInput::Press(Vector2 position) { Add({Action::Press, 0, position}); }
void ScriptedInput::Move(Vector2 position) { Add({Action::Move, 0, position}); }
void ScriptedInput::Release() { Add({Action::Release, 0, {}}); }
void ScriptedInput::FingerDown(int id, Vector2 position) { Add({Action::FingerDown, id, position}); }
void ScriptedInput::FingerMove(int id, Vector2 position) { Add({Action::FingerMove, id, position}); }
void ScriptedInput::FingerUp(int id) { Add({Action::FingerUp, id, {}}); }
void ScriptedInput::KeyDown(KeyCode key) { Add({Action::KeyDown, static_cast<int>(key), {}}); }
void ScriptedInput::KeyUp(KeyCode key) { Add({Action::KeyUp, static_cast<int>(key), {}}); }

void ScriptedInput::BackKey() {
    KeyDown(KeyCode::Back);
    KeyUp(KeyCode::Back);
}

void ScriptedInput::NextFrame() {
    auto& frames = Frames();
    if (frames.empty()) frames.emplace_back();
    frames.emplace_back();
}

bool ScriptedInput::Empty() {
    for (const auto& f : Frames()) {
        if (!f.empty()) return false;
    }
    return true;
}

void ScriptedInput::Clear() { Frames().clear(); }

std::vector<ScriptedInput::Action> ScriptedInput::TakeFrame() {
    auto& frames = Frames();
    if (frames.empty()) return {};
    std::vector<Action> frame = std::move(frames.front());
    frames.pop_front();
    return frame;
}

}  // namespace engine
