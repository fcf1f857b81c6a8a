#include "engine/input/ScriptedInput.h"

#include <cmath>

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

void ScriptedInput::Drag(Vector2 start, float degrees, float pixels, int frames) {
    const float a = degrees * Deg2Rad;
    const Vector2 direction{std::cos(a), std::sin(a)};
    Press(start);
    NextFrame();
    for (int i = 1; i <= frames; ++i) {
        Move(start + direction * (pixels * static_cast<float>(i) / static_cast<float>(frames)));
        NextFrame();
    }
    Release();
    NextFrame();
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
