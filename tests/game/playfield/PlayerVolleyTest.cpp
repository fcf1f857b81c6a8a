// The launcher's volley: balls leave 0.1 s apart with the count counting down, come back to the
// first one down, and the launcher moves there; the speed-up button after 10 s of flight; balls
// down; pause and resume; the faker split.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerField.h"

using namespace engine;
using namespace playfield_test;

namespace {

// Follows whole volleys through the launcher's lists. Shoot fills mBalls with inactive balls, each
// moves to mShootedBalls as it leaves, the first one down waits in mRecycleBalls, and the volley
// is over once all three lists are empty. StepUntil tests its condition before each frame, so the
// lambdas also record what happens on the way. Lists are copied before a wait where the test needs
// the balls later, since the live ones empty. ButtonShown reads the scale because the buttons are
// built at scale zero and opened by a scale animation, so a half-open button counts as shown.
bool ButtonShown(GameObject* button) { return button->transform()->localScale().x > 0; }

TEST(PlayerVolley, BallsLeaveATenthOfASecondApartAndTheCountComesBack) {
    PlayerField f(3);
    EXPECT_EQ(f.CountText(), "x3");
    f.player->Shoot(90);
    EXPECT_EQ(f.player->mBalls.size(), 3u);
    for (NewBall* ball : f.player->mBalls) EXPECT_FALSE(ball->gameObject()->activeSelf());
    const double shotAt = Time::time;
    std::vector<std::string> texts{f.CountText()};
    // Only grows, while mShootedBalls shrinks as balls come back, so a return is not taken for a
    // launch.
    std::vector<double> launches;
    ASSERT_TRUE(f.StepUntil(
        [&] {
            if (f.CountText() != texts.back()) texts.push_back(f.CountText());
            while (launches.size() < f.player->mShootedBalls.size()) launches.push_back(Time::time);
            return f.VolleyOver();
        },
        10));
    // The count turns empty, not x0, when the last ball has left, and is whole again by the time
    // the volley is over.
    EXPECT_EQ(texts, (std::vector<std::string>{"x3", "x2", "x1", "", "x3"}));
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_GE(launches[0] - shotAt, 0.1 - 1e-6);
    for (int i = 1; i < 3; ++i) {
        EXPECT_GE(launches[i] - launches[i - 1], 0.1 - 1e-6);
        // A wait can end only on a frame, so a gap may run over by up to one frame, 1/60 s.
        EXPECT_LE(launches[i] - launches[i - 1], 0.1 + kFrame + 1e-6);
    }
    EXPECT_EQ(WidgetPool::Instance()->balls.size(), 50u) << "every ball went back to the pool";
}

TEST(PlayerVolley, BallsSlideToTheFirstOneBackAndTheLauncherMovesThere) {
    PlayerField f(3);
    f.player->Shoot(60);
    ASSERT_TRUE(f.StepUntil([&] { return f.player->mBalls.empty(); }, 1));
    const std::vector<NewBall*> volley = f.player->mShootedBalls;
    // The middle ball takes a mirrored path, so it comes down somewhere else.
    Rigidbody2D* middle = volley[1]->mRigibody;
    middle->SetVelocity({-middle->velocity().x, middle->velocity().y});

    ASSERT_TRUE(f.StepUntil([&] { return !f.player->mRecycleBalls.empty(); }, 10));
    NewBall* first = f.player->mRecycleBalls[0];
    const float targetX = first->transform()->position().x;
    EXPECT_NE(std::find(volley.begin(), volley.end(), first), volley.end());
    // The launcher starts at world x 0: the field's origin at -3.5 plus 350 canvas units at 100 to
    // a world unit.
    EXPECT_NEAR(f.player->mGun->position().x, 0, 1e-4) << "the launcher waits for the last ball";

    ASSERT_TRUE(f.StepUntil([&] { return f.player->mShootedBalls.empty(); }, 10));
    for (NewBall* ball : volley) EXPECT_NEAR(ball->transform()->position().x, targetX, 1e-3);
    for (NewBall* ball : volley)
        EXPECT_EQ(ball->gameObject()->activeSelf(), ball == first) << "the others are back in the pool";
    EXPECT_NEAR(f.player->mGun->position().x, 0, 1e-4) << "the display ball slides first";
    // The first ball stays visible at the landing point until the display ball and then the
    // launcher have moved there.
    ASSERT_TRUE(f.StepUntil([&] { return f.VolleyOver(); }, 1));
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_NEAR(f.player->mBall->position().x, targetX, 1e-3);
    EXPECT_NEAR(f.player->mGun->position().x, targetX, 1e-3);
    EXPECT_EQ(f.player->mGun->localPosition(), f.player->mBall->localPosition());
    EXPECT_GT(std::fabs(targetX - f.WorldOf({350, 0}).x), 0.1f) << "the first ball landed away from the start";
}

TEST(PlayerVolley, SpeedUpShowsAfterTenSecondsOfFlightAndWorksOnce) {
    PlayerField f(1);
    f.player->Shoot(8);  // a long, flat climb between the side walls
    // At 8 degrees and speed 8 the ball climbs about 1.1 units a second, so the 8.5 units to the
    // top wall take some 7.6 s and the way down about as long. It is therefore still in flight at
    // 10.4 s.
    f.StepSeconds(9.8f);
    EXPECT_FALSE(ButtonShown(f.speedUpButton));
    f.StepSeconds(0.6f);
    ASSERT_EQ(f.player->mShootedBalls.size(), 1u);
    EXPECT_TRUE(ButtonShown(f.speedUpButton));

    Rigidbody2D* body = f.player->mShootedBalls[0]->mRigibody;
    f.player->ClickSpeedUp();
    EXPECT_EQ(f.control->mBallSpeed, UIControl::MAX_BALL_SPEED);
    EXPECT_NEAR(body->velocity().Magnitude(), 8 * 1.8f, 1e-3);
    // The first press made the speed 14.4; applying the factor again would give 25.9.
    f.player->ClickSpeedUp();
    EXPECT_NEAR(body->velocity().Magnitude(), 8 * 1.8f, 1e-3) << "a second press changes nothing";

    ASSERT_TRUE(f.StepUntil([&] { return f.VolleyOver(); }, 30));
    EXPECT_EQ(f.control->mBallSpeed, UIControl::DEFAULT_BALL_SPEED);
    f.StepSeconds(0.5f);
    EXPECT_FALSE(ButtonShown(f.speedUpButton)) << "hidden again after the volley";
}

TEST(PlayerVolley, PausedTimeDoesNotCountTowardsTheSpeedUp) {
    PlayerField f(1);
    f.player->Shoot(8);
    f.StepSeconds(5.5f);
    f.player->PauseGame();
    f.StepSeconds(3);  // the countdown's sixth second ends inside the pause and waits for it
    f.player->ContinueGame();
    // Six seconds are counted when the pause ends at 8.5 s, and four more bring the button at
    // about 12.5 s, between the checks at 12.3 s and 12.7 s.
    f.StepSeconds(3.8f);
    EXPECT_FALSE(ButtonShown(f.speedUpButton)) << "12.3 s after the shot, 9.3 s of them unpaused";
    f.StepSeconds(0.4f);
    EXPECT_TRUE(ButtonShown(f.speedUpButton));
}

TEST(PlayerVolley, NoSpeedUpInAVolleyShorterThanTenSeconds) {
    PlayerField f(2);
    f.player->Shoot(90);
    ASSERT_TRUE(f.StepUntil([&] { return f.VolleyOver(); }, 9));
    // Goes well past 10 s from the shot, so a countdown that outlived its volley would show the
    // button here.
    f.StepSeconds(12);
    EXPECT_FALSE(ButtonShown(f.speedUpButton));
}

TEST(PlayerVolley, BallsDownDropsTheFlyingBallsAndTheLoadedOnesNeverFly) {
    PlayerField f(5);
    f.player->Shoot(60);
    ASSERT_TRUE(f.StepUntil([&] { return f.player->mShootedBalls.size() == 2; }, 1));
    EXPECT_TRUE(ButtonShown(f.ballsDownButton));
    EXPECT_FALSE(f.player->mBricksCutValueBtn->activeSelf());
    EXPECT_TRUE(f.player->mBricksCutValueMask->activeSelf());
    const std::vector<NewBall*> flying = f.player->mShootedBalls;
    const std::vector<NewBall*> loaded = f.player->mBalls;
    // Takes the three loaded balls out of mBalls at once and marks the two in the air as falling.
    f.player->FallDown();
    EXPECT_EQ(f.CountText(), "");
    EXPECT_TRUE(f.player->mBalls.empty());
    for (NewBall* ball : flying) EXPECT_TRUE(ball->isFallingDown);
    bool loadedFlew = false;
    ASSERT_TRUE(f.StepUntil(
        [&] {
            // Stays true once set, so a loaded ball that is active at a single check is caught.
            for (NewBall* ball : loaded) loadedFlew |= ball->gameObject()->activeSelf();
            return f.VolleyOver();
        },
        2));
    EXPECT_FALSE(loadedFlew);
    EXPECT_EQ(f.CountText(), "x5");
    EXPECT_TRUE(f.player->mBricksCutValueBtn->activeSelf());
    EXPECT_FALSE(f.player->mBricksCutRowMask->activeSelf());
}

TEST(PlayerVolley, PauseFreezesTheVolleyAndContinueResumesItAsItWas) {
    PlayerField f(3);
    f.player->Shoot(60);
    ASSERT_TRUE(f.StepUntil([&] { return f.player->mShootedBalls.size() == 1; }, 1));
    f.player->ClickSpeedUp();
    NewBall* flying = f.player->mShootedBalls[0];
    const Vector2 v = flying->mRigibody->velocity();
    f.player->PauseGame();
    EXPECT_EQ(flying->mRigibody->velocity(), Vector2(0, 0));
    // mVelocity keeps the velocity of the stopped body, and ContinueGame gives it back below.
    EXPECT_EQ(flying->mVelocity, v);
    const Vector3 at = flying->transform()->position();
    // The ball whose 0.1 s had begun still leaves; the last one stays loaded.
    f.StepSeconds(0.2f);
    EXPECT_EQ(f.player->mShootedBalls.size(), 2u);
    f.StepSeconds(0.8f);
    EXPECT_EQ(f.player->mBalls.size(), 1u);
    EXPECT_NEAR(Vector3::Distance(flying->transform()->position(), at), 0, 1e-4);

    f.player->ContinueGame();
    EXPECT_EQ(flying->mRigibody->velocity(), v);
    ASSERT_TRUE(f.StepUntil([&] { return f.player->mBalls.empty(); }, 1));
    // The speed-up also holds for balls that leave after it, including the one that left during
    // the pause.
    for (NewBall* ball : f.player->mShootedBalls) EXPECT_NEAR(ball->mRigibody->velocity().Magnitude(), 8 * 1.8f, 1e-3);
}

TEST(PlayerVolley, AFakerSplitsABallIntoTwoFortyFiveDegreesEitherSide) {
    for (bool spedUp : {false, true}) {
        SCOPED_TRACE(spedUp ? "after speed-up" : "at normal speed");
        PlayerField f(1);
        f.player->Shoot(90);
        ASSERT_TRUE(f.StepUntil([&] { return f.player->mShootedBalls.size() == 1; }, 1));
        if (spedUp) f.player->ClickSpeedUp();
        NewBall* ball = f.player->mShootedBalls[0];
        ball->CreateFaker();
        ASSERT_EQ(f.player->mShootedBalls.size(), 2u);
        NewBall* clone = f.player->mShootedBalls[1];
        // A split after the speed-up gives both balls 15, not the 14.4 that ClickSpeedUp gives a
        // ball already in flight.
        const float speed = spedUp ? 15.f : 8.f;
        EXPECT_TRUE(ball->isFaker);
        EXPECT_FALSE(ball->isDoubleLife);
        EXPECT_NEAR(Degrees(ball->mRigibody->velocity()), 135, 1e-3);
        EXPECT_NEAR(ball->mRigibody->velocity().Magnitude(), speed, 1e-3);
        EXPECT_TRUE(clone->isFaker && clone->isDoubleLife);
        EXPECT_TRUE(clone->gameObject()->activeSelf());
        EXPECT_NEAR(Degrees(clone->mRigibody->velocity()), 45, 1e-3);
        EXPECT_NEAR(clone->mRigibody->velocity().Magnitude(), speed, 1e-3);
        EXPECT_NEAR(Vector3::Distance(clone->transform()->position(), ball->transform()->position()), 0, 1e-4);
        ASSERT_TRUE(f.StepUntil([&] { return f.VolleyOver(); }, 20));
        // The volley waits for the clone too, but the clone adds nothing to the ball count.
        EXPECT_EQ(f.CountText(), "x1");
    }
}

TEST(PlayerVolley, AReturnFromABallNotInFlightIsIgnored) {
    PlayerField f(1);
    NewBall* stray = WidgetPool::Instance()->PopBall();
    // The stray came straight from the pool, not through Shoot, so the launcher does not have it
    // in flight.
    f.player->GoNextFloor(stray);
    EXPECT_FALSE(stray->isRecycled);
    EXPECT_TRUE(f.player->mRecycleBalls.empty());
}

}  // namespace
