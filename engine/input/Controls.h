// The game's controls on the keyboard and the gamepad, each bound to a few keys and pad buttons (and
// the left stick for the four directions), read through the input system's keys and buttons:
//
//   Up / Down / Left / Right  arrow keys, d-pad, left stick     move the menu focus; Left / Right turn
//                                                                the aim, Up points it straight up
//   Next / Previous           Tab / Shift+Tab                   move the menu focus in reading order
//   Press                     Enter, Space, A                   press the focused button
//   Fire                      Space, Enter, A                   fire the volley along the aim
//   Back                      Escape (the back key), B          as the back key
//   SpeedUp                   F, X, right shoulder              the speed-up button of a volley
//   BallsDown                 D, Down, Y, left shoulder         the balls-down button of a volley
//
// A direction of the stick counts as held past half its travel and goes down when it gets there.
// The mouse and touches are not controls.
#pragma once

#include <span>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class Control { Up, Down, Left, Right, Next, Previous, Press, Fire, Back, SpeedUp, BallsDown };

// A direction of the left stick a control takes.
enum class StickDirection { None, Up, Down, Left, Right };

// Whether the keys of a binding care about Shift (Tab moves on, Shift+Tab back).
enum class ShiftRule { Any, Without, With };

struct ControlBinding {
    Control control;
    std::span<const KeyCode> keys;
    std::span<const GamepadButton> buttons;
    StickDirection stick = StickDirection::None;
    ShiftRule shift = ShiftRule::Any;
};

class Controls {
public:
    // The bindings, one per control.
    static std::span<const ControlBinding> Bindings();
    static const ControlBinding& Binding(Control control);

    // Went down this frame (by any of its keys, buttons or the stick), unless the controls of this
    // frame were consumed.
    static bool Down(Control control);
    // Is held by any of them.
    static bool Held(Control control);
    // A key or pad control of the menus went down this frame (a direction, Next, Previous, Press).
    static bool NavigationDown();

    static constexpr float kStickThreshold = 0.5f;

private:
    static bool StickHeld(StickDirection direction, bool before);
    static bool KeysCount(const ControlBinding& binding);
    // Whether any key (by `key`) or pad button (by `button`) of the binding answers true.
    static bool AnyKeyOrButton(const ControlBinding& binding, bool (*key)(KeyCode), bool (*button)(GamepadButton));
};

}  // namespace engine
