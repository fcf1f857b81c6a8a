// A scripted input source for tests and the self-play bot. Calls queue actions into the current
// frame of the script; NextFrame() starts the next one. Each BeginFrame of the Input system applies one
// frame of the script through the same path as the platform's events, so a press and a release
// queued together still show up in two frames, as a real tap would.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"

namespace engine {

class ScriptedInput {
public:
    // The primary mouse button (and so the first touch), in screen pixels from the bottom-left.
    static void Press(Vector2 position);
    static void Move(Vector2 position);
    static void Release();
    // A real finger (not the mouse): id chooses which.
    static void FingerDown(int id, Vector2 position);
    static void FingerMove(int id, Vector2 position);
    static void FingerUp(int id);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // A full press and release of the back key.
    static void BackKey();
    // A drag as a finger makes it: press at start, `frames` moves out to `pixels` along `degrees`
    // (counter-clockwise from +x), release; one step per frame, ending with the next frame begun.
    static void Drag(Vector2 start, float degrees, float pixels, int frames);

    static void NextFrame();
    static bool Empty();
    static void Clear();

    struct Action {
        enum Kind { Press, Move, Release, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp } kind;
        int id = 0;
        Vector2 position;
    };
    // The actions of the next frame of the script (consumed by the Input system).
    static std::vector<Action> TakeFrame();

private:
    static void Add(Action action);
    static std::deque<std::vector<Action>>& Frames();
};

}  // namespace engine
