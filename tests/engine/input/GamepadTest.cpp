// A gamepad through SDL's own game controller path, with SDL's virtual pad standing in for one: a pad
// plugged in is opened, its buttons and stick are read as they go, and one pulled out mid-press lets
// go of what it held without harm; a pad plugged in again is read again.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Scene.h"
#include "engine/input/Controls.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/VirtualGamepad.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;

class GamepadTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        engine::ScriptedInput::Clear();
    }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(GamepadTest, APadPulledOutMidPressLetsGoAndOnePluggedInAgainIsRead) {
    engine::Scene scene;
    auto* pump = scene.AddSystem<engine::EventPump>();
    scene.AddSystem<Input>(pump);
    EXPECT_EQ(Input::gamepadCount(), 0);
    auto* pad = scene.AddSystem<engine::VirtualGamepad>();
    ASSERT_TRUE(pad->pluggedIn()) << SDL_GetError();
    scene.Step(1, 1.0f / 60);
    EXPECT_EQ(Input::gamepadCount(), 1) << "opened on its arrival";

    pad->SetButton(GamepadButton::A, true);
    pad->SetStick({-1, 0});
    scene.Step(1, 1.0f / 60);
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::A));
    EXPECT_NEAR(Input::GetAxis(GamepadAxis::LeftX), -1, 1e-3);
    EXPECT_TRUE(engine::Controls::Down(engine::Control::Left));
    scene.Step(1, 1.0f / 60);
    EXPECT_TRUE(Input::GetButton(GamepadButton::A));
    EXPECT_FALSE(Input::GetButtonDown(GamepadButton::A));

    pad->Unplug();
    scene.Step(1, 1.0f / 60);
    EXPECT_EQ(Input::gamepadCount(), 0) << "closed on its removal";
    EXPECT_TRUE(Input::GetButtonUp(GamepadButton::A));
    EXPECT_FALSE(Input::GetButton(GamepadButton::A));
    EXPECT_EQ(Input::GetAxis(GamepadAxis::LeftX), 0);
    EXPECT_FALSE(engine::Controls::Held(engine::Control::Left));
    scene.Step(3, 1.0f / 60);
    EXPECT_FALSE(Input::GetButtonUp(GamepadButton::A));

    auto* again = scene.AddSystem<engine::VirtualGamepad>();
    ASSERT_TRUE(again->pluggedIn()) << SDL_GetError();
    scene.Step(1, 1.0f / 60);
    EXPECT_EQ(Input::gamepadCount(), 1);
    again->Tap(GamepadButton::B);
    scene.Step(1, 1.0f / 60);
    EXPECT_TRUE(Input::GetBackKeyDown()) << "a tap is seen in its frame";
    scene.Step(1, 1.0f / 60);
    EXPECT_TRUE(Input::GetButtonUp(GamepadButton::B)) << "and let go in the next";
}

}  // namespace
