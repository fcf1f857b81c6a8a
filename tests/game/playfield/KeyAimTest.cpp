// The keys' aim: a press turns it one degree, a key held past a quarter second turns it on its own,
// slowly first and faster the longer it is held, always within the launcher's angles.
#include <gtest/gtest.h>

#include "game/playfield/KeyAim.h"
#include "game/playfield/Player.h"

namespace {

constexpr float kFrame = 1.f / 60;

TEST(KeyAim, APressTurnsItOneDegreeEachWay) {
    KeyAim aim(Player::MIN_ANGLE, Player::MAX_ANGLE);
    EXPECT_FLOAT_EQ(aim.angle(), 90);
    aim.Turn(1, true, kFrame);
    EXPECT_FLOAT_EQ(aim.angle(), 91) << "left turns counter-clockwise";
    aim.Turn(0, false, kFrame);
    aim.Turn(-1, true, kFrame);
    aim.Turn(0, false, kFrame);
    aim.Turn(-1, true, kFrame);
    EXPECT_FLOAT_EQ(aim.angle(), 89);
    aim.StraightUp();
    EXPECT_FLOAT_EQ(aim.angle(), 90);
}

TEST(KeyAim, AHeldKeyTurnsOnItsOwnAfterAQuarterSecondAndSpeedsUp) {
    // Degrees turned by a key held for so many frames (the first frame is its press).
    auto turned = [](int frames) {
        KeyAim aim(-1000, 1000);  // no bound in the way
        aim.Turn(1, true, kFrame);
        for (int i = 1; i < frames; ++i) aim.Turn(1, false, kFrame);
        return aim.angle() - 90;
    };
    EXPECT_FLOAT_EQ(turned(15), 1) << "a quarter second: still the press's step alone";
    const float half = turned(30), one = turned(45);  // held 0.25 s and 0.5 s past the wait
    EXPECT_GT(half, 1 + 0.2f * KeyAim::kSlowRate);
    EXPECT_LT(half, 1 + 0.25f * KeyAim::kFastRate);
    EXPECT_GT(one - half, half - 1) << "the second quarter turns more than the first";
    const float late = turned(150) - turned(135);  // a quarter second, well past the ramp
    EXPECT_NEAR(late, 0.25f * KeyAim::kFastRate, 0.5f);
}

TEST(KeyAim, ItStaysWithinTheLaunchersAngles) {
    KeyAim aim(Player::MIN_ANGLE, Player::MAX_ANGLE);
    for (int i = 0; i < 600; ++i) aim.Turn(1, i == 0, kFrame);
    EXPECT_FLOAT_EQ(aim.angle(), Player::MAX_ANGLE);
    aim.Turn(0, false, kFrame);
    for (int i = 0; i < 600; ++i) aim.Turn(-1, i == 0, kFrame);
    EXPECT_FLOAT_EQ(aim.angle(), Player::MIN_ANGLE);
}

TEST(KeyAim, LettingGoStartsTheWaitAgain) {
    KeyAim aim(0, 180);
    aim.Turn(1, true, kFrame);
    for (int i = 0; i < 12; ++i) aim.Turn(1, false, kFrame);
    aim.Turn(0, false, kFrame);
    aim.Turn(1, true, kFrame);
    for (int i = 0; i < 12; ++i) aim.Turn(1, false, kFrame);
    EXPECT_FLOAT_EQ(aim.angle(), 92) << "two short holds are two steps";
}

}  // namespace
