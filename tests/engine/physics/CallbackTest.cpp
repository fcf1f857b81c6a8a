// Game code may create, move, re-layer and destroy objects inside contact callbacks.
#include <gtest/gtest.h>

#include "PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

// Each test hangs handlers on the recorders of a ball and a pair of bricks, steps the scene until
// they touch, and lets the handlers change the very objects being reported. The outcome is read
// back only after stepping: from the recorders, from lookups by name and from the body count.
// Handlers run inside the step, so whatever they capture by reference has to outlive it.
constexpr float kTick = 0.02f;

TEST(Callbacks, DestroyCreateMoveAndRelayerInsideACallbackAreSafe) {
    Scene scene;
    Physics2D& physics = Physics2D::Of(scene);
    physics.IgnoreLayerCollision(kFallingLayer, kBrickLayer);
    MakeField(scene, -3, -3, 3, 3);
    // Two bricks side by side: the ball hits the seam and touches both in the same step.
    GameObject* left = MakeStaticBox(scene, {-0.5f, 1.5f}, {1, 1}, kBrickLayer, false);
    GameObject* right = MakeStaticBox(scene, {0.5f, 1.5f}, {1, 1}, kBrickLayer, false);
    GameObject* ball = MakeBall(scene, {0, 0}, {0, 8});
    GameObject* spawned = nullptr;
    int brickHits = 0;
    for (GameObject* brick : {left, right}) {
        // The brick is captured by value because the loop variable changes with each pass; the
        // counters and the spawned pointer are shared by reference between both handlers.
        brick->GetComponent<Recorder>()->onCollision = [&, brick](const Collision2D& c) {
            ++brickHits;
            EXPECT_EQ(c.gameObject, ball);
            Destroy(brick);
            // Both bricks run this handler, so the guard lets only the first one spawn the item
            // and move the ball.
            if (!spawned) {
                spawned = MakeStaticBox(scene, {0, -2}, {0.5f, 0.5f}, kItemLayer, true);
                c.gameObject->transform()->SetPosition({0, 0.5f, 0});
            }
        };
    }
    ball->GetComponent<Recorder>()->onCollision = [&](const Collision2D& c) {
        if (c.gameObject->layer() == kBrickLayer) ball->SetLayer(kFallingLayer);
    };
    // The bricks' underside is at 1.5 - 0.5 = 1, so a ball of radius 0.1 touches after 0.9 / 8 =
    // 0.1125 s, in tick 6 of 15.
    scene.Step(15, kTick);
    EXPECT_EQ(brickHits, 2) << "both bricks heard of the touch";
    EXPECT_EQ(scene.Find("Brick"), nullptr) << "both destroyed";
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(ball->layer(), kFallingLayer);
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().y, 0) << "it bounced off and goes down";
    scene.Step(10, kTick);
    EXPECT_EQ(spawned->GetComponent<Recorder>()->triggers.size(), 1u) << "the new item is live";
    // The ball destroys itself on its next touch; the wall gets its callback, nothing dangles.
    ball->GetComponent<Recorder>()->onCollision = [&](const Collision2D&) { Destroy(ball); };
    scene.Step(50, kTick);
    EXPECT_EQ(scene.Find("Ball"), nullptr);
    EXPECT_EQ(physics.BodyCount(), 2u) << "walls and the spawned item";
}

TEST(Callbacks, DeactivatingAnObjectInACallbackStopsItsOtherCallbacks) {
    Scene scene;
    GameObject* left = MakeStaticBox(scene, {-0.5f, 1.5f}, {1, 1}, kBrickLayer, false);
    GameObject* right = MakeStaticBox(scene, {0.5f, 1.5f}, {1, 1}, kBrickLayer, false);
    GameObject* ball = MakeBall(scene, {0, 0}, {0, 8});
    ball->GetComponent<Recorder>()->onCollision = [&](const Collision2D&) { ball->SetActive(false); };
    scene.Step(15, kTick);
    EXPECT_EQ(ball->GetComponent<Recorder>()->collisions.size(), 1u);
    // Which brick is reported first is left open, so only the sum is checked.
    EXPECT_EQ(left->GetComponent<Recorder>()->collisions.size() + right->GetComponent<Recorder>()->collisions.size(),
              1u);
    ball->transform()->SetPosition({2, 0, 0});
    ball->SetActive(true);
    scene.Frame(kTick);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->position().x, 2, 1e-5) << "it comes back where its object is";
}

}  // namespace
