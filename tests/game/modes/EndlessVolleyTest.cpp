// Volleys on the real endless scene at the moments where the launcher and the board hand over to each
// other: a flick while the last balls are being collected, and balls meeting bricks that pop in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/modes/AutoPlayer.h"
#include "game/modes/EndlessFixture.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/WidgetPool.h"
#include "scene/EndlessScreen.h"

namespace {

using endless_screen::kBottomBorderTop;
using endless_screen::kFieldWidth;
using endless_screen::kTopWall;

// A ball's place in field units (the dead line's left end is the origin).
engine::Vector2 InField(const EndlessFixture& f, const NewBall* ball) {
    const engine::Vector3 p = ball->transform()->position();
    return f.player()->transform()->parent()->InverseTransformPoint({p.x, p.y});
}

bool Flying(const EndlessFixture& f) { return !f.player()->mShootedBalls.empty() || !f.player()->mBalls.empty(); }

// Whether every ball in flight is between the walls, under the top wall and above the bottom border.
bool BallsInsideTheField(const EndlessFixture& f) {
    for (const NewBall* ball : f.player()->mShootedBalls) {
        const engine::Vector2 at = InField(f, ball);
        if (at.x < 0 || at.x > kFieldWidth || at.y < kBottomBorderTop - 1 || at.y > kTopWall) return false;
    }
    return true;
}

// Steps `seconds`, checking every frame that each ball in flight stays between the walls and that the
// board holds still while any ball flies.
void StepWatchingBalls(EndlessFixture& f, float seconds) {
    float boardWhileFlying = f.BoardY();
    bool wasFlying = false;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        f.Step(1);
        const bool flying = Flying(f);
        if (flying && wasFlying) {
            ASSERT_FLOAT_EQ(f.BoardY(), boardWhileFlying) << "the board moved under balls in flight, frame " << frame;
        }
        boardWhileFlying = f.BoardY();
        wasFlying = flying;
        for (const NewBall* ball : f.player()->mShootedBalls) {
            const engine::Vector2 at = InField(f, ball);
            ASSERT_GE(at.x, 0) << "a ball left through the left wall, frame " << frame;
            ASSERT_LE(at.x, kFieldWidth) << "a ball left through the right wall, frame " << frame;
            ASSERT_GE(at.y, kBottomBorderTop - 1) << "frame " << frame;
            ASSERT_LE(at.y, kTopWall) << "a ball left through the top wall, frame " << frame;
        }
    }
}

TEST(EndlessVolleyTest, AFlickWhileTheLastBallsAreCollectedFiresNothing) {
    EndlessFixture f;
    f.StepSeconds(0.6f);
    // A slanted shot: the ball comes back far from the launcher, so the launcher has a long way to go.
    f.Drag(35);
    ASSERT_TRUE(Flying(f));
    for (int i = 0; i < 60 * 30 && Flying(f); ++i) f.Step(1);
    ASSERT_FALSE(Flying(f)) << "the first volley never came back";
    ASSERT_FALSE(f.player()->mRecycleBalls.empty()) << "the display ball is still on its way to the first ball back";
    const std::string count = f.player()->mBallsNumText->text;

    f.Drag(90, 160, 2);  // a quick flick, well inside the half second of the slide
    EXPECT_FALSE(Flying(f)) << "a shot was fired before the launcher had moved to its new place";
    EXPECT_EQ(f.player()->mBallsNumText->text, count);
    StepWatchingBalls(f, 2.f);

    // Once the launcher stands at its new place a shot flies again, from there.
    const float gunX = f.player()->mGun->position().x;
    EXPECT_FLOAT_EQ(gunX, f.player()->mBall->position().x);
    f.Drag(90);
    ASSERT_TRUE(Flying(f));
    StepWatchingBalls(f, 1.f);
    for (const NewBall* ball : f.player()->mShootedBalls) EXPECT_NEAR(ball->transform()->position().x, gunX, 0.05f);
}

TEST(EndlessVolleyTest, ABallBouncesOffABrickThatIsStillPoppingIn) {
    // A new game: row 0 holds one brick of 1, which pops in over half a second while the board comes
    // down from above the top wall. A ball sent up at it from just below, once it is clear of the wall
    // and while it still pops, must bounce and break it.
    for (const float after : {0.1f, 0.2f, 0.35f}) {
        SCOPED_TRACE("ball sent " + std::to_string(after) + " s into the pop");
        EndlessFixture f;
        f.Step(static_cast<int>(after * 60) - 1);
        const std::vector<NewBrick*> row = f.board()->GetRowBricks(0);
        ASSERT_EQ(row.size(), 1u);
        const NewBrick* brick = row.front();
        ASSERT_NE(brick->transform()->localScale().x, 1) << "the brick has already popped in";
        const engine::Vector3 centre = brick->transform()->position();

        NewBall* ball = WidgetPool::Instance()->PopBall();
        ball->InitForNormal(f.player()->mGun, 1, {0, 8}, [](NewBall*) {});
        ball->transform()->SetPosition(centre - engine::Vector3(0, 0.75f, 0));
        ball->Shoot();
        float highest = ball->transform()->position().y;
        for (int frame = 0; frame < 6; ++frame) {
            f.Step(1);
            highest = std::max(highest, ball->transform()->position().y);
        }
        EXPECT_LT(ball->mRigibody->velocity().y, 0) << "the ball flew on through the brick";
        EXPECT_LT(highest, centre.y);
        EXPECT_TRUE(f.board()->GetRowBricks(0).empty()) << "the brick took no hit";
        WidgetPool::Instance()->RecycleBall(ball);
    }
}

TEST(EndlessVolleyTest, AQuickFlickingPlayerKeepsEveryBallInTheFieldAndEveryVolleyEnds) {
    // A player who flicks again the moment the balls are back, over many games.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        EndlessFixture f;
        auto* bot = f.scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        bot->settleSeconds = 0;
        bot->dragFrames = 1;
        float flight = 0, longestFlight = 0;
        for (int frame = 0; frame < 40 * 60; ++frame) {
            f.Step(1);
            ASSERT_TRUE(BallsInsideTheField(f)) << "a ball left the field at frame " << frame;
            flight = f.player()->mShootedBalls.empty() ? 0 : flight + EndlessFixture::kFrame;
            longestFlight = std::max(longestFlight, flight);
        }
        EXPECT_GE(bot->volleysFired(), 5);
        EXPECT_LT(longestFlight, 25) << "a volley that does not end";
    }
}

}  // namespace

namespace {

TEST(EndlessVolleyTest, TheBotCallsTheBallsDownWhenAVolleyRunsLong) {
    EndlessFixture f;
    auto* bot = f.scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->settleSeconds = 0;
    bot->ballsDownSeconds = 1.0f;  // far shorter than any volley flies, for the test
    ASSERT_TRUE(f.StepUntil([&] { return bot->volleysFired() == 1 && Flying(f); }, 10 * 60));
    int frames = 0;
    for (; frames < 20 * 60 && Flying(f); ++frames) f.Step(1);
    EXPECT_EQ(bot->ballsCalledDown(), 1);
    // A second for the bot's patience, then the balls drop to the launcher.
    EXPECT_LT(static_cast<float>(frames) * EndlessFixture::kFrame, 2.5f) << "the balls were not called down";
}

}  // namespace
