// The game's controls read from the keys, the pad's buttons and its left stick: which input makes
// which control go down and stay held, the stick going down only when it crosses half its travel,
// Tab and Shift+Tab apart, the back key on the pad, and controls consumed for the rest of a frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace {

using engine::Control;
using engine::Controls;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;

// ScriptedInput is reached through static calls, so its state outlasts a scene. It is cleared on
// the way in, so that an earlier test's keys do not count, and on the way out, so that this test's
// keys do not reach the next one.
struct ControlsScene {
    ControlsScene() {
        ScriptedInput::Clear();
        scene.AddSystem<Input>();
        // Runs one frame with nothing pressed, so that the first press a test makes is a change
        // from up to down.
        scene.Step(1, 1.0f / 60);
    }
    ~ControlsScene() { ScriptedInput::Clear(); }
    void Frame() { scene.Step(1, 1.0f / 60); }
    engine::Scene scene;
};

// The "no other" in the test below is checked against this list: a control left out of it could go
// down by mistake and not be noticed.
constexpr Control kAll[] = {Control::Up,   Control::Down,     Control::Left,     Control::Right,
                            Control::Next, Control::Previous, Control::Press,    Control::Fire,
                            Control::Back, Control::SpeedUp,  Control::BallsDown};

TEST(Controls, EachKeyAndButtonMakesItsControlsGoDownAndNoOther) {
    // The stick rows mark the threshold: 0.5 counts as right and 0.4 does not, so exactly half the
    // travel is enough. On the vertical axis, negative is up.
    const struct {
        const char* name;
        // Kept as a function because it must run after the case's ControlsScene is made, whose
        // constructor clears the scripted input.
        std::function<void()> press;  // queued into one frame
        // The full set for this input. The down arrow gives both Down and BallsDown, while the
        // pad's down and the stick's down give Down alone.
        std::vector<Control> controls;
    } cases[] = {
        {"up arrow", [] { ScriptedInput::KeyDown(KeyCode::UpArrow); }, {Control::Up}},
        {"down arrow", [] { ScriptedInput::KeyDown(KeyCode::DownArrow); }, {Control::Down, Control::BallsDown}},
        {"left arrow", [] { ScriptedInput::KeyDown(KeyCode::LeftArrow); }, {Control::Left}},
        {"right arrow", [] { ScriptedInput::KeyDown(KeyCode::RightArrow); }, {Control::Right}},
        {"tab", [] { ScriptedInput::KeyDown(KeyCode::Tab); }, {Control::Next}},
        {"shift+tab",
         [] {
             // Both keys go down in the same frame, and Shift already counts: Tab gives Previous,
             // and Next must not go down as well.
             ScriptedInput::KeyDown(KeyCode::LeftShift);
             ScriptedInput::KeyDown(KeyCode::Tab);
         },
         {Control::Previous}},
        {"enter", [] { ScriptedInput::KeyDown(KeyCode::Return); }, {Control::Press, Control::Fire}},
        {"keypad enter", [] { ScriptedInput::KeyDown(KeyCode::KeypadEnter); }, {Control::Press, Control::Fire}},
        {"space", [] { ScriptedInput::KeyDown(KeyCode::Space); }, {Control::Press, Control::Fire}},
        {"escape", [] { ScriptedInput::KeyDown(KeyCode::Escape); }, {Control::Back}},
        {"f", [] { ScriptedInput::KeyDown(KeyCode::F); }, {Control::SpeedUp}},
        {"d", [] { ScriptedInput::KeyDown(KeyCode::D); }, {Control::BallsDown}},
        {"pad a", [] { ScriptedInput::PadDown(GamepadButton::A); }, {Control::Press, Control::Fire}},
        {"pad b", [] { ScriptedInput::PadDown(GamepadButton::B); }, {Control::Back}},
        {"pad x", [] { ScriptedInput::PadDown(GamepadButton::X); }, {Control::SpeedUp}},
        {"pad right shoulder", [] { ScriptedInput::PadDown(GamepadButton::RightShoulder); }, {Control::SpeedUp}},
        {"pad y", [] { ScriptedInput::PadDown(GamepadButton::Y); }, {Control::BallsDown}},
        {"pad left shoulder", [] { ScriptedInput::PadDown(GamepadButton::LeftShoulder); }, {Control::BallsDown}},
        {"d-pad up", [] { ScriptedInput::PadDown(GamepadButton::DPadUp); }, {Control::Up}},
        {"d-pad down", [] { ScriptedInput::PadDown(GamepadButton::DPadDown); }, {Control::Down}},
        {"d-pad left", [] { ScriptedInput::PadDown(GamepadButton::DPadLeft); }, {Control::Left}},
        {"d-pad right", [] { ScriptedInput::PadDown(GamepadButton::DPadRight); }, {Control::Right}},
        {"stick up", [] { ScriptedInput::PadAxis(GamepadAxis::LeftY, -0.9f); }, {Control::Up}},
        {"stick down", [] { ScriptedInput::PadAxis(GamepadAxis::LeftY, 0.9f); }, {Control::Down}},
        {"stick left", [] { ScriptedInput::PadAxis(GamepadAxis::LeftX, -0.6f); }, {Control::Left}},
        {"stick right", [] { ScriptedInput::PadAxis(GamepadAxis::LeftX, 0.5f); }, {Control::Right}},
        {"stick a little right", [] { ScriptedInput::PadAxis(GamepadAxis::LeftX, 0.4f); }, {}},
        {"the right stick", [] { ScriptedInput::PadAxis(GamepadAxis::RightX, 1); }, {}},
        {"a letter of no control", [] { ScriptedInput::KeyDown(KeyCode::P); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlsScene s;
        c.press();
        s.Frame();
        for (Control control : kAll) {
            const bool bound = std::find(c.controls.begin(), c.controls.end(), control) != c.controls.end();
            // The control's number in the failure message, as the same two checks run for every
            // entry of kAll.
            SCOPED_TRACE(static_cast<int>(control));
            EXPECT_EQ(Controls::Down(control), bound);
            EXPECT_EQ(Controls::Held(control), bound);
        }
        // Works out the expected answer from the row: any control outside these four counts as
        // navigation. Enter gives Press and Fire, and Press makes it true; the F key gives SpeedUp
        // alone, so it is false.
        const bool navigation = std::any_of(c.controls.begin(), c.controls.end(), [](Control k) {
            return k != Control::Back && k != Control::SpeedUp && k != Control::BallsDown && k != Control::Fire;
        });
        EXPECT_EQ(Controls::NavigationDown(), navigation);
        // Held on, the control stays held without going down again.
        s.Frame();
        for (Control control : c.controls) {
            EXPECT_FALSE(Controls::Down(control));
            EXPECT_TRUE(Controls::Held(control));
        }
    }
}

TEST(Controls, TheStickGoesDownWhenItCrossesHalfItsTravelAndUpWhenItComesBack) {
    ControlsScene s;
    // Down is true only in the frame of the crossing. From 0.7 to 1.0 the control is just held;
    // 0.2 lets it go, so 0.55 is a new press; at -0.8 the stick has left the right side and Right
    // is released.
    const struct {
        float x;
        bool down, held;
    } frames[] = {{0.3f, false, false}, {0.7f, true, true},  {1.0f, false, true},
                  {0.2f, false, false}, {0.55f, true, true}, {-0.8f, false, false}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.x);
        ScriptedInput::PadAxis(GamepadAxis::LeftX, f.x);
        s.Frame();
        EXPECT_EQ(Controls::Down(Control::Right), f.down);
        EXPECT_EQ(Controls::Held(Control::Right), f.held);
    }
    // Still the frame of -0.8: Left goes down as Right is let go, with no frame at the centre
    // between them.
    EXPECT_TRUE(Controls::Down(Control::Left)) << "straight from right to left";
}

TEST(Controls, ThePadsBIsTheBackKey) {
    ControlsScene s;
    ScriptedInput::PadDown(GamepadButton::B);
    s.Frame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    // The button was not released, so in this frame it is held and no longer newly down.
    s.Frame();
    EXPECT_FALSE(Input::GetBackKeyDown()) << "held, it went down once";
}

TEST(Controls, ConsumedControlsDoNotGoDownForTheRestOfTheFrame) {
    ControlsScene s;
    // One key and one pad button in the same frame, so that consuming is seen to cover both
    // devices.
    ScriptedInput::KeyDown(KeyCode::Return);
    ScriptedInput::PadDown(GamepadButton::X);
    s.Frame();
    // Without this the checks after the consume would also pass if the press had not arrived.
    ASSERT_TRUE(Controls::Down(Control::Fire));
    Input::ConsumeControls();
    EXPECT_FALSE(Controls::Down(Control::Fire));
    EXPECT_FALSE(Controls::Down(Control::SpeedUp));
    // Return is Press as well as Fire, so this would be true if the frame's controls had not been
    // consumed.
    EXPECT_FALSE(Controls::NavigationDown());
    EXPECT_TRUE(Controls::Held(Control::Fire)) << "what is held stays held";
    ScriptedInput::KeyUp(KeyCode::Return);
    // Puts the new press into the frame after the release. The two frames run below play first the
    // release and then the press, so the key is seen to go up before it goes down again.
    ScriptedInput::NextFrame();
    ScriptedInput::KeyDown(KeyCode::Return);
    s.Frame();
    s.Frame();
    EXPECT_TRUE(Controls::Down(Control::Fire)) << "the next press counts again";
}

}  // namespace
