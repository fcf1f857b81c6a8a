// The gamepad's buttons and axes the game asks about by name, as a standard (Xbox-style) pad lays
// them out; the values are SDL's game controller buttons and axes, so the input layer maps them
// without a table. Any pad SDL knows a mapping for reads the same.
#pragma once

namespace engine {

enum class GamepadButton : int {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,
    Guide = 5,
    Start = 6,
    LeftStick = 7,
    RightStick = 8,
    LeftShoulder = 9,
    RightShoulder = 10,
    DPadUp = 11,
    DPadDown = 12,
    DPadLeft = 13,
    DPadRight = 14,
};
inline constexpr int kGamepadButtonCount = 15;

// Sticks read -1 (left, up) to 1 (right, down); triggers 0 to 1.
enum class GamepadAxis : int {
    LeftX = 0,
    LeftY = 1,
    RightX = 2,
    RightY = 3,
    TriggerLeft = 4,
    TriggerRight = 5,
};
inline constexpr int kGamepadAxisCount = 6;

}  // namespace engine
