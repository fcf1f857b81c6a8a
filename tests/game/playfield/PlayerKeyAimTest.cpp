// The launcher aimed and fired with the keys and the pad: the aim makes the drag a finger would, from
// the launcher along the aim, so the same line shows and the shot is the one that drag fires; a
// pointer takes over from the keys; nothing aims or fires while a volley is on; and the volley
// buttons' keys click those buttons only while they show.
#include <gtest/gtest.h>

#include <utility>

#include "PlayerField.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace playfield_test;

namespace {

// Plays scripted keys, pad buttons and pointer drags into the launcher field and reads the outcome
// from the player's drag points, line and ball lists. The script is shared static state, so it is
// cleared before and after each field. A tap goes down and up within one scripted frame, then two
// frames run, so each tap turns the aim by a single degree and never becomes a held key. Firing
// fills mBalls, whose first velocity gives the shot's angle; balls move to mShootedBalls as they
// leave.
struct KeyField : PlayerField {
    KeyField() : PlayerField(3) {
        ScriptedInput::Clear();
        scene->AddSystem<Input>();
        Step(1);
    }
    ~KeyField() { ScriptedInput::Clear(); }

    void Key(KeyCode key) {
        ScriptedInput::KeyDown(key);
        ScriptedInput::KeyUp(key);
        ScriptedInput::NextFrame();
        Step(2);
    }
    void Pad(GamepadButton button) {
        ScriptedInput::PadDown(button);
        ScriptedInput::PadUp(button);
        ScriptedInput::NextFrame();
        Step(2);
    }
    Vector2 LauncherOnScreen() const { return Camera::main()->WorldToScreenPoint(player->mGun->position()).xy(); }
    // Only valid between firing and the last ball's launch; at() throws on an empty list, so the
    // tests check the count first.
    float ShotAngle() const { return Degrees(player->mBalls.at(0)->mVelocity); }
    bool LineShown() const { return player->mLine->activeSelf() && player->mLineRenderer->positionCount() == 2; }
};

TEST(PlayerKeyAim, TurningTheAimShowsTheLineFromTheLauncherAndFiringShootsAlongIt) {
    KeyField f;
    // Three taps from straight up: 90 + 3 = 93 degrees.
    for (int i = 0; i < 3; ++i) f.Key(KeyCode::LeftArrow);
    ASSERT_TRUE(f.LineShown());
    EXPECT_EQ(f.player->beginDragPosition, f.LauncherOnScreen());
    const Vector2 drag = f.player->endDragPosition - f.player->beginDragPosition;
    EXPECT_NEAR(Degrees(drag), 93, 1e-3);
    const Camera* camera = Camera::main();
    const Vector2 from = f.player->beginDragPosition;
    EXPECT_EQ(f.player->mLineRenderer->GetPosition(0), camera->ScreenToWorldPoint({from.x, from.y, Player::LINE_DEPTH}))
        << "drawn as a drag's line is";
    // The launcher's rotation is measured from upright, so an aim of 93 is a turn of 3.
    EXPECT_NEAR(f.player->mGun->localRotation(), 3, 1e-3) << "the launcher turns with it";
    f.Key(KeyCode::Space);
    EXPECT_FALSE(f.player->mLine->activeSelf());
    ASSERT_EQ(f.player->mBalls.size(), 3u);
    EXPECT_NEAR(f.ShotAngle(), 93, 1e-3);
}

TEST(PlayerKeyAim, EachFireControlFiresStraightUpWithoutAiming) {
    const struct {
        const char* name;
        std::function<void(KeyField&)> fire;
    } cases[] = {
        {"space", [](KeyField& f) { f.Key(KeyCode::Space); }},
        {"enter", [](KeyField& f) { f.Key(KeyCode::Return); }},
        {"pad a", [](KeyField& f) { f.Pad(GamepadButton::A); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new field for each control, so the aim is untouched and the shot must go at 90.
        KeyField f;
        c.fire(f);
        ASSERT_EQ(f.player->mBalls.size(), 3u);
        EXPECT_NEAR(f.ShotAngle(), 90, 1e-3);
    }
}

TEST(PlayerKeyAim, TheKeysShotIsTheShotOfTheSameDrag) {
    KeyField keys;
    // Twenty taps to the right turn 90 into 70, the angle the pointer's drag uses below.
    for (int i = 0; i < 20; ++i) keys.Pad(GamepadButton::DPadRight);
    keys.Key(KeyCode::Return);
    ASSERT_EQ(keys.player->mBalls.size(), 3u);
    // Built only after the keys' shot is made, since a new field clears the script and takes over
    // the global control. The first field stays alive because its balls are compared below.
    KeyField mouse;
    const Vector2 start{360, 300};
    ScriptedInput::Drag(start, 70, 200, 2);
    mouse.Step(5);
    ASSERT_EQ(mouse.player->mBalls.size(), 3u);
    const Vector2 a = keys.player->mBalls[0]->mVelocity, b = mouse.player->mBalls[0]->mVelocity;
    // Comparing both parts of the velocity checks the speed as well as the angle.
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST(PlayerKeyAim, APointerTakesTheDragFromTheKeys) {
    KeyField f;
    f.Key(KeyCode::RightArrow);
    ASSERT_TRUE(f.LineShown());
    const Vector2 press{100, 400};
    // The keys' drag began at the launcher; the press replaces that start and hides the line until
    // the pointer has moved.
    ScriptedInput::Press(press);
    ScriptedInput::NextFrame();
    f.Step(1);
    EXPECT_EQ(f.player->beginDragPosition, press) << "the pointer's drag starts where it pressed";
    EXPECT_FALSE(f.LineShown());
    // Left 200 and up 200 is 135 degrees, far from the 89 the keys had set, so the shot shows
    // whose drag was used.
    ScriptedInput::Move(press + Vector2{-200, 200});
    ScriptedInput::NextFrame();
    ScriptedInput::Release();
    ScriptedInput::NextFrame();
    f.Step(3);
    ASSERT_EQ(f.player->mBalls.size(), 3u);
    EXPECT_NEAR(f.ShotAngle(), 135, 1e-3);
}

TEST(PlayerKeyAim, NothingAimsOrFiresWhileAVolleyIsOn) {
    KeyField f;
    f.Key(KeyCode::Space);
    // Waits for the first ball to leave, so the next keys arrive with the volley under way.
    ASSERT_TRUE(f.StepUntil([&] { return !f.player->mShootedBalls.empty(); }, 1));
    f.Key(KeyCode::LeftArrow);
    EXPECT_FALSE(f.player->mLine->activeSelf());
    EXPECT_EQ(f.player->beginDragPosition, Vector2(0, 0));
    f.Key(KeyCode::Space);
    // Balls flying and balls waiting still add up to the first three, so the second press loaded
    // nothing.
    EXPECT_EQ(f.player->mShootedBalls.size() + f.player->mBalls.size(), 3u);
    ASSERT_TRUE(f.StepUntil([&] { return f.VolleyOver(); }, 30));
    f.Key(KeyCode::Space);
    ASSERT_EQ(f.player->mBalls.size(), 3u);
    // Had the left arrow counted during the volley, this shot would go at 91.
    EXPECT_NEAR(f.ShotAngle(), 90, 1e-3) << "the press during the volley did not turn the kept aim";
}

TEST(PlayerKeyAim, TheVolleyButtonsKeysClickThemOnlyWhileTheyShow) {
    KeyField f;
    f.scene->AddSystem<EventSystem>(*f.scene);
    int ballsDown = 0, speedUp = 0;
    for (auto [button, clicks] : {std::pair{f.ballsDownButton, &ballsDown}, std::pair{f.speedUpButton, &speedUp}}) {
        // The field's buttons carry only their show animation, so size, image and a click counter
        // are added here.
        button->transform()->SetSizeDelta({100, 100});
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
    }
    f.speedUpButton->transform()->SetLocalPosition({-150, 0, 0});  // beside balls-down, as on the screen
    f.Step(1);
    f.Key(KeyCode::D);
    f.Key(KeyCode::F);
    EXPECT_EQ(ballsDown + speedUp, 0) << "collapsed before a volley";
    f.Key(KeyCode::Space);
    // Longer than the 0.3 s show animation, so the button is fully open before its keys are tried.
    f.StepSeconds(0.5f);  // balls-down pops in
    for (KeyCode key : {KeyCode::D, KeyCode::DownArrow}) f.Key(key);
    f.Pad(GamepadButton::Y);
    f.Pad(GamepadButton::LeftShoulder);
    // Two keys and two pad buttons, one click each.
    EXPECT_EQ(ballsDown, 4);
    f.Key(KeyCode::F);
    f.Pad(GamepadButton::X);
    EXPECT_EQ(speedUp, 0) << "speed-up shows only after ten seconds of flight";
    f.player->mBtnSpeedUp->DOPlayForward();  // as those ten seconds would
    f.StepSeconds(0.5f);
    f.Key(KeyCode::F);
    f.Pad(GamepadButton::X);
    f.Pad(GamepadButton::RightShoulder);
    // Only the three presses after the button opened count; the F and X tried while it was
    // collapsed added nothing.
    EXPECT_EQ(speedUp, 3);
    EXPECT_EQ(ballsDown, 4) << "each control its own button";
}

}  // namespace
