// The launcher's input step: 80 pixels of drag make a shot and show the aiming line, the launcher
// turns to the clamped direction of the drag, a drag stays ready once it was, and nothing aims while
// a volley is on.
#include <gtest/gtest.h>

#include "PlayerField.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;
using namespace playfield_test;

namespace {

// Drives the launcher with scripted touches on a real field of three balls and reads its flags,
// line and lists directly. Each test presses at this one point, moves by offsets from it, one
// frame each, and may then release. A release that makes a shot loads mBalls in the same frame,
// and the first ball leaves no sooner than 0.1 s later, so the size of mBalls tells whether there
// was a shot.
const Vector2 kTouchDown{360, 300};

// The scripted touches are shared by all tests, so they are cleared before the first step and
// again at the end; TheLineIsTheDragInTheWorld, for one, leaves its finger down.
struct InputField : PlayerField {
    InputField() : PlayerField(3) {
        ScriptedInput::Clear();
        scene->AddSystem<Input>();
        Step(1);
    }
    ~InputField() { ScriptedInput::Clear(); }

    // Presses, then moves through the given points, one frame each; the finger stays down.
    void Drag(std::initializer_list<Vector2> offsets) {
        ScriptedInput::Press(kTouchDown);
        ScriptedInput::NextFrame();
        Step(1);
        // Offsets count from the press point, not from the previous move: {0, 120}, {0, 10} goes
        // up and comes most of the way back.
        for (Vector2 offset : offsets) {
            ScriptedInput::Move(kTouchDown + offset);
            ScriptedInput::NextFrame();
            Step(1);
        }
    }
    void Release() {
        ScriptedInput::Release();
        ScriptedInput::NextFrame();
        Step(1);
    }
    bool LineShown() const { return player->mLine->activeSelf() && player->mLineRenderer->positionCount() == 2; }
};

TEST(PlayerInput, EightyPixelsOfDragMakeAShot) {
    // The 80 pixels are measured per axis, not along the drag: (79, 79) is about 112 pixels long
    // and makes no shot, while (-80, 30) does by x alone.
    const struct {
        Vector2 drag;
        bool ready;
    } cases[] = {{{79, 79}, false}, {{-79, -79}, false}, {{80, 0}, true},
                 {{0, 80}, true},   {{-80, 30}, true},   {{10, -80}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag (" << c.drag.x << ", " << c.drag.y << ")");
        InputField f;
        f.Drag({c.drag * 0.5f, c.drag});
        EXPECT_EQ(f.player->mReady, c.ready);
        EXPECT_EQ(f.LineShown(), c.ready);
        f.Release();
        EXPECT_FALSE(f.player->mLine->activeSelf());
        EXPECT_EQ(f.player->mLineRenderer->positionCount(), 0);
        EXPECT_EQ(f.player->mBalls.size(), c.ready ? 3u : 0u);
        EXPECT_FALSE(f.player->mReady);
        EXPECT_EQ(f.player->beginDragPosition, Vector2(0, 0));
    }
}

TEST(PlayerInput, TheLauncherTurnsToTheClampedDirectionOfTheDrag) {
    // The rotation is the drag's angle less 90, held within 82 either way, and the launch angle is
    // the rotation plus 90. A drag of (200, -10) points to about -3, which gives -93, held to -82,
    // so the balls leave at 8. Straight down takes the left limit.
    const struct {
        Vector2 drag;
        float rotation, launchAngle;
    } cases[] = {{{0, 200}, 0, 90},      {{200, -10}, -82, 8},  {{0, -200}, 82, 172},
                 {{-200, -10}, 82, 172}, {{200, 200}, -45, 45}, {{-173.2f, 100}, 60, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag (" << c.drag.x << ", " << c.drag.y << ")");
        InputField f;
        f.Drag({c.drag});
        EXPECT_NEAR(f.player->mGun->localRotation(), c.rotation, 0.1f);
        f.Release();
        ASSERT_EQ(f.player->mBalls.size(), 3u);
        const Vector2 v = f.player->mBalls[0]->mVelocity;
        EXPECT_NEAR(Degrees(v), c.launchAngle, 0.1f);
        EXPECT_NEAR(v.Magnitude(), 8, 1e-4);
    }
}

TEST(PlayerInput, TheLineIsTheDragInTheWorld) {
    InputField f;
    f.Drag({{0, 150}});
    ASSERT_TRUE(f.LineShown());
    const Camera* camera = Camera::main();
    const Vector3 from = camera->ScreenToWorldPoint({kTouchDown.x, kTouchDown.y, Player::LINE_DEPTH});
    const Vector3 to = camera->ScreenToWorldPoint({kTouchDown.x, kTouchDown.y + 150, Player::LINE_DEPTH});
    EXPECT_EQ(f.player->mLineRenderer->GetPosition(0), from);
    EXPECT_EQ(f.player->mLineRenderer->GetPosition(1), to);
    EXPECT_NEAR(to.y - from.y, 1.5f, 1e-4) << "100 pixels to a world unit on a 1280-pixel screen";
}

TEST(PlayerInput, ADragStaysReadyWhenTheFingerComesBack) {
    InputField f;
    f.Drag({{0, 120}, {0, 10}});
    EXPECT_TRUE(f.player->mReady);
    EXPECT_TRUE(f.LineShown());
    f.Release();
    EXPECT_EQ(f.player->mBalls.size(), 3u);
}

TEST(PlayerInput, NothingAimsWhileAVolleyIsOnAndAReleaseEndsTheDrag) {
    InputField f;
    f.Drag({{0, 200}});
    f.Release();
    ASSERT_TRUE(f.StepUntil([&] { return !f.player->mShootedBalls.empty(); }, 1));
    f.Drag({{100, 100}});
    EXPECT_FALSE(f.player->mReady);
    EXPECT_FALSE(f.player->mLine->activeSelf());
    EXPECT_EQ(f.player->beginDragPosition, Vector2(0, 0));
    f.Release();
    // Three in all, so the second release loaded no further volley.
    EXPECT_EQ(f.player->mShootedBalls.size() + f.player->mBalls.size(), 3u);
}

}  // namespace
