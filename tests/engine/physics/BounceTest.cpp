// Balls keep their speed through many bounces, and collision-enter arrives after the step with the
// resolved velocity readable from the own body.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsWorld.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kTick = 0.02f;

// Wall hits of a ball of radius r flying freely for t seconds between lo and hi along one axis.
int HitsAlongAxis(float start, float v, float lo, float hi, float r, float t) {
    const float width = hi - lo - 2 * r, x = start - lo - r;
    if (std::fabs(v) * t < 1e-3f) return 0;
    return static_cast<int>(std::floor(((v > 0 ? x : width - x) + std::fabs(v) * t) / width));
}

class SpeedKept : public ::testing::TestWithParam<float> {};

TEST_P(SpeedKept, ABallAtSpeedEightStaysAtEightThroughEveryBounce) {
    Scene scene;
    MakeField(scene, 0, 0, 7, 10);
    const float a = GetParam() * Deg2Rad;
    GameObject* ball = MakeBall(scene, {3.5f, 1.0f}, {8 * std::cos(a), 8 * std::sin(a)});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    float worst = 0;
    for (int i = 0; i < 500; ++i) {
        scene.Frame(kTick);
        worst = std::max(worst, std::fabs(rb->velocity().Magnitude() - 8.0f));
        const Vector3 p = ball->transform()->position();
        ASSERT_TRUE(p.x > 0 && p.x < 7 && p.y > 0 && p.y < 10) << "left the field at tick " << i;
    }
    EXPECT_LT(worst, 1e-3f);
    const int expected =
        HitsAlongAxis(3.5f, 8 * std::cos(a), 0, 7, 0.1f, 10) + HitsAlongAxis(1, 8 * std::sin(a), 0, 10, 0.1f, 10);
    EXPECT_GE(expected, 7);
    EXPECT_NEAR(static_cast<int>(ball->GetComponent<Recorder>()->collisions.size()), expected, 1);
}

INSTANTIATE_TEST_SUITE_P(Angles, SpeedKept, ::testing::Values(2.0f, 8.0f, 45.0f, 82.0f, 90.0f, 137.0f, 172.0f));

TEST(Collision, ArrivesAfterTheStepWithThePostBounceVelocity) {
    Scene scene;
    MakeField(scene, 0, 0, 7, 10);
    GameObject* ball = MakeBall(scene, {3.5f, 0.5f}, {3, -8});
    auto* rec = ball->GetComponent<Recorder>();
    // The game's bounce rule runs in the callback: it sees the resolved velocity and may change it.
    rec->onCollision = [&](const Collision2D&) {
        auto* rb = ball->GetComponent<Rigidbody2D>();
        rb->SetVelocity({rb->velocity().x, 0.5f});
    };
    scene.Step(10, kTick);
    ASSERT_EQ(rec->collisions.size(), 1u);
    const Hit& hit = rec->collisions[0];
    EXPECT_FALSE(hit.worldLocked);
    EXPECT_EQ(hit.otherLayer, kWallLayer);
    EXPECT_NEAR(hit.ownVelocity.x, 3, 1e-4);
    EXPECT_NEAR(hit.ownVelocity.y, 8, 1e-4) << "the bounce is already resolved";
    EXPECT_NEAR(hit.normal.x, 0, 1e-5);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5) << "normal points from the wall to the ball";
    EXPECT_NEAR(hit.relativeVelocity.x, -3, 1e-4);
    EXPECT_NEAR(hit.relativeVelocity.y, 8, 1e-4);
    // 0.4 units above the floor at 8 u/s down: the touch comes in the third tick.
    EXPECT_EQ(hit.tick, 3);
    const Vector2 v = ball->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.y, 0.5f, 1e-5) << "a velocity set in the callback holds";
    EXPECT_NEAR(v.x, 3, 1e-4);
}

TEST(Collision, SlowNormalSpeedsStillBounce) {
    Scene scene;
    MakeField(scene, 0, 0, 7, 10);
    GameObject* ball = MakeBall(scene, {1, 0.3f}, {8, -0.5f});
    scene.Step(40, kTick);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, 0.5f, 1e-4)
        << "restitution threshold 0: a 0.5 u/s normal speed comes back";
}

TEST(Collision, TheDynamicBodyWritesItsPoseIntoItsObjectUnderAScaledParent) {
    Scene scene;
    MakeField(scene, 0, 0, 7, 10);
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
    GameObject* ball = MakeBall(scene, {1, 1}, {2, 1}, 0.1f, canvas->transform());
    ball->GetComponent<CircleCollider2D>()->SetRadius(10);  // canvas units
    ball->GetComponent<Rigidbody2D>()->SetAngularVelocity(360);
    scene.Step(25, kTick);  // 0.5 s
    const Vector3 p = ball->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3);
    EXPECT_NEAR(p.y, 1.5f, 1e-3);
    EXPECT_NEAR(ball->transform()->localPosition().x, 200.0f, 0.1f);
    EXPECT_NEAR(ball->transform()->rotation(), 180.0f, 0.01f) << "360 degrees per second for half a second";
    // A teleport by game code reaches the body before the next step.
    ball->transform()->SetPosition({5, 5, 0});
    scene.Frame(kTick);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->position().x, 5 + 2 * kTick, 1e-4);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->position().y, 5 + 1 * kTick, 1e-4);
}

}  // namespace
