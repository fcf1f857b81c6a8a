// A scripted input source for tests and the self-play bot. Calls queue actions into the current
// frame of the script; NextFrame() starts the next one. Each BeginFrame of the Input system applies one
// frame of the script through the same path as the platform's events, so a press and a release
// queued together still show up in two frames, as a real tap would. The frames are kept in a ring
// whose lists keep their room, so a bot that taps and drags all game long allocates only while its
// script grows longer than it has been before.
#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/Gamepad.h"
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
    // A gamepad's button and axis, as if a pad were plugged in.
    static void PadDown(GamepadButton button);
    static void PadUp(GamepadButton button);
    static void PadAxis(GamepadAxis axis, float value);
    // A full press and release of the back key.
    static void BackKey();
    // A drag as a finger makes it: press at start, `frames` moves out to `pixels` along `degrees`
    // (counter-clockwise from +x), release; one step per frame, ending with the next frame begun.
    static void Drag(Vector2 start, float degrees, float pixels, int frames);

    static void NextFrame();
    static bool Empty();
    static void Clear();

    struct Action {
        enum class Kind {
            Press,
            Move,
            Release,
            FingerDown,
            FingerMove,
            FingerUp,
            KeyDown,
            KeyUp,
            PadDown,
            PadUp,
            PadAxis
        } kind;
        int id = 0;
        Vector2 position;  // PadAxis: the value in x
    };
    // The actions of the next frame of the script, into `frame` (consumed by the Input system; the
    // room of the list passed in goes back to the script).
    static void TakeFrame(std::vector<Action>& frame);

private:
    struct Script {
        std::vector<std::vector<Action>> slots;  // a ring; the queued frames start at `head`
        std::size_t head = 0;
        std::size_t count = 0;
        std::vector<Action>& Back() { return slots[(head + count - 1) % slots.size()]; }
        void Open();  // queues an empty frame at the back
    };
    static void Add(Action action);
    static Script& Frames();
};

}  // namespace engine
