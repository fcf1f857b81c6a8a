/*
 * Answers whether a control was just pressed or is held, from keyboard, gamepad buttons and left
 * stick together. One table row per control lists its keys, its buttons, a stick direction and a
 * Shift rule; Down and Held look up the row and pass the matching Input functions to
 * AnyKeyOrButton, then add the stick. Nothing is stored here, since both the current and the
 * earlier stick position come from Input.
 */
#include "engine/input/Controls.h"

#include <array>

#include "engine/input/Input.h"

namespace engine {
namespace {

using K = KeyCode;
using B = GamepadButton;

constexpr std::array kUpKeys{K::UpArrow};
constexpr std::array kDownKeys{K::DownArrow};
constexpr std::array kLeftKeys{K::LeftArrow};
constexpr std::array kRightKeys{K::RightArrow};
constexpr std::array kTabKeys{K::Tab};
constexpr std::array kPressKeys{K::Return, K::KeypadEnter, K::Space};
constexpr std::array kBackKeys{K::Escape, K::Back};
constexpr std::array kSpeedUpKeys{K::F};
// The down arrow also belongs to Control::Down, so one press answers for both controls.
constexpr std::array kBallsDownKeys{K::D, K::DownArrow};

constexpr std::array kUpButtons{B::DPadUp};
constexpr std::array kDownButtons{B::DPadDown};
constexpr std::array kLeftButtons{B::DPadLeft};
constexpr std::array kRightButtons{B::DPadRight};
constexpr std::array kPressButtons{B::A};
constexpr std::array kBackButtons{B::B};
constexpr std::array kSpeedUpButtons{B::X, B::RightShoulder};
constexpr std::array kBallsDownButtons{B::Y, B::LeftShoulder};

// In the order of the Control values.
const std::array<ControlBinding, 11> kBindings{{
    {Control::Up, kUpKeys, kUpButtons, StickDirection::Up},
    {Control::Down, kDownKeys, kDownButtons, StickDirection::Down},
    {Control::Left, kLeftKeys, kLeftButtons, StickDirection::Left},
    {Control::Right, kRightKeys, kRightButtons, StickDirection::Right},
    {Control::Next, kTabKeys, {}, StickDirection::None, ShiftRule::Without},
    {Control::Previous, kTabKeys, {}, StickDirection::None, ShiftRule::With},
    {Control::Press, kPressKeys, kPressButtons},
    {Control::Fire, kPressKeys, kPressButtons},
    {Control::Back, kBackKeys, kBackButtons},
    {Control::SpeedUp, kSpeedUpKeys, kSpeedUpButtons},
    {Control::BallsDown, kBallsDownKeys, kBallsDownButtons},
}};

}  // namespace

std::span<const ControlBinding> Controls::Bindings() { return kBindings; }

// The control's value is the index, so a new Control needs its row at the same position in the
// table; there is no range check.
const ControlBinding& Controls::Binding(Control control) { return kBindings[static_cast<std::size_t>(control)]; }

bool Controls::KeysCount(const ControlBinding& b) {
    if (b.shift == ShiftRule::Any) return true;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Tab with Shift held gives true for the With rule and false for Without, so a press of Tab
    // counts for Previous or Next, not both.
    return shift == (b.shift == ShiftRule::With);
}

bool Controls::StickHeld(StickDirection direction, bool before) {
    auto axis = [before](GamepadAxis a) { return before ? Input::GetAxisBefore(a) : Input::GetAxis(a); };
    switch (direction) {
        case StickDirection::None:
            return false;
        case StickDirection::Up:
            // Up is the negative side of the Y axis. A stick exactly at the threshold counts as
            // held.
            return axis(GamepadAxis::LeftY) <= -kStickThreshold;
        case StickDirection::Down:
            return axis(GamepadAxis::LeftY) >= kStickThreshold;
        case StickDirection::Left:
            return axis(GamepadAxis::LeftX) <= -kStickThreshold;
        case StickDirection::Right:
            return axis(GamepadAxis::LeftX) >= kStickThreshold;
    }
    return false;
}

bool Controls::AnyKeyOrButton(const ControlBinding& b, bool (*key)(KeyCode), bool (*button)(GamepadButton)) {
    // The Shift rule limits the keys alone; the buttons below count whatever Shift does.
    const bool keysCount = KeysCount(b);
    for (KeyCode k : b.keys) {
        if (keysCount && key(k)) return true;
    }
    for (GamepadButton g : b.buttons) {
        if (button(g)) return true;
    }
    return false;
}

bool Controls::Down(Control control) {
    if (Input::ControlsConsumed()) return false;
    const ControlBinding& b = Binding(control);
    // The stick has no press event, so crossing the threshold stands in for one: held now but not
    // before. A stick kept tilted answers once.
    return AnyKeyOrButton(b, Input::GetKeyDown, Input::GetButtonDown) ||
           (StickHeld(b.stick, false) && !StickHeld(b.stick, true));
}

// Unlike Down, this does not ask whether the controls were consumed.
bool Controls::Held(Control control) {
    const ControlBinding& b = Binding(control);
    return AnyKeyOrButton(b, Input::GetKey, Input::GetButton) || StickHeld(b.stick, false);
}

bool Controls::NavigationDown() {
    // Fire is left out, but its keys and buttons are the same as Press's, so they still count.
    // Going through Down means that consumed controls give false.
    for (Control c : {Control::Up, Control::Down, Control::Left, Control::Right, Control::Next, Control::Previous,
                      Control::Press}) {
        if (Down(c)) return true;
    }
    return false;
}

}  // namespace engine
