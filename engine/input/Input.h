// This frame's input, read through static accessors as the game's input step expects: the mouse
// buttons, the mouse position, the touches with their phases, the keys, the gamepads' buttons and
// axes (every pad plugged in, opened and closed as they come and go) and the back key. It is built
// at the start of every frame from the platform's events (via the EventPump) and the scripted input.
// Positions are screen pixels with the origin at the bottom-left. The left mouse button is also
// presented as the first touch (fingerId -1), so code that reads positions from the first touch
// works with a mouse; touches also arriving as synthetic mouse events are dropped. Wheel turns are
// summed per frame.
#pragma once

#include <SDL2/SDL_events.h>

#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Gamepads.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"

namespace engine {

class EventPump;

class Input final : public EngineSystem {
public:
    // Listens to the pump's events when one is given (the app); tests may feed ScriptedInput alone.
    explicit Input(EventPump* pump = nullptr);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    int Order() const override { return -90; }  // right after the event pump
    void BeginFrame() override;

    // 0 left (primary), 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // How far the mouse wheel turned this frame, in notches: y > 0 away from the user, x > 0 right.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The phone's back key, Escape or a gamepad's B went down this frame.
    static bool GetBackKeyDown();

    // A gamepad button (of any pad) went down this frame, is held, went up this frame.
    static bool GetButtonDown(GamepadButton button);
    static bool GetButton(GamepadButton button);
    static bool GetButtonUp(GamepadButton button);
    // Where a gamepad axis stands this frame and where it stood the frame before (sticks -1 to 1,
    // triggers 0 to 1; 0 with no pad).
    static float GetAxis(GamepadAxis axis);
    static float GetAxisBefore(GamepadAxis axis);
    // How many pads are plugged in and open.
    static int gamepadCount();

    // The game's controls of this frame were taken (the menu focus acted on them): the play field
    // does not act on the same press.
    static void ConsumeControls();
    static bool ControlsConsumed();

    // A first real finger also drives mouse button 0, as on a phone.
    static bool simulateMouseWithTouches;

    // Takes one platform event (the pump's listener calls this; tests may too).
    void OnEvent(const SDL_Event& event);

private:
    struct Raw {
        enum Kind {
            MouseDown,
            MouseUp,
            MouseMove,
            FingerDown,
            FingerUp,
            FingerMove,
            KeyDown,
            KeyUp,
            PadDown,
            PadUp,
            PadAxis,
            PadLost,
            FocusLost
        } kind;
        std::int64_t id = 0;      // mouse button, SDL finger id, scancode, gamepad button or axis
        Vector2 position;         // PadAxis: the value in x
        bool hasPosition = true;  // false: where the pointer already is
    };
    struct Finger {
        std::int64_t sdlId;
        Touch touch;
        Vector2 frameStart;
        bool drivesMouse;
    };

    bool Apply(const Raw& raw);  // false: belongs to the next frame
    void PressMouse(int button, Vector2 position);
    void ReleasePad();  // every button let go, every axis centred
    void ReleaseMouse(int button, Vector2 position);
    int FreeFingerId() const;
    Finger* FindFinger(std::int64_t sdlId);
    static Input* Active();

    std::vector<Raw> mQueued;    // arrived since the last frame
    std::vector<Raw> mDeferred;  // left over for the next frame
    std::vector<Raw> mWork;
    std::vector<ScriptedInput::Action> mScripted;  // this frame's part of the script
    std::uint32_t mHeld = 0, mDown = 0, mUp = 0;
    Vector2 mMousePosition;
    Vector2 mScrollQueued;  // wheel turns since the last frame
    Vector2 mScrollDelta;   // this frame's
    bool mMouseTouchActive = false;
    Touch mMouseTouch;
    Vector2 mMouseTouchFrameStart;
    std::vector<Finger> mFingers;
    std::bitset<512> mKeyHeld, mKeyDown, mKeyUp;
    Gamepads mGamepads;
    std::uint32_t mPadHeld = 0, mPadDown = 0, mPadUp = 0;
    float mAxes[kGamepadAxisCount] = {};
    float mAxesBefore[kGamepadAxisCount] = {};
    bool mControlsConsumed = false;
};

}  // namespace engine
