// Trigger-enter fires once per entry: for a ball flying through an item, and for static bricks that
// a tween of their container moves into the static dead line (a pair Box2D alone never reports).
#include <gtest/gtest.h>

#include "PhysicsWorld.h"
#include "engine/tween/DOTween.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kTick = 0.02f;

class ThroughAnItem : public ::testing::TestWithParam<float> {};

TEST_P(ThroughAnItem, EveryPassEntersOnce) {
    const float speed = GetParam();
    Scene scene;
    MakeField(scene, -3, -1, 3, 1);
    // 0.4 thick: more than the 0.3 units a ball covers in a tick at top speed.
    GameObject* item = MakeStaticBox(scene, {0, 0}, {0.4f, 0.4f}, kItemLayer, true);
    GameObject* ball = MakeBall(scene, {-2, 0}, {speed, 0});
    auto* itemRec = item->GetComponent<Recorder>();
    auto* ballRec = ball->GetComponent<Recorder>();
    // The ball crosses the item's centre after 2 units, then every 5.8 units (wall to wall and back).
    const auto ticksFor = [&](float distance) { return static_cast<int>(std::ceil(distance / speed / kTick)); };
    scene.Step(ticksFor(2.5f), kTick);
    EXPECT_EQ(itemRec->triggers.size(), 1u);
    scene.Step(ticksFor(4 * 5.8f), kTick);
    EXPECT_EQ(itemRec->triggers.size(), 5u);
    ASSERT_EQ(ballRec->triggers.size(), itemRec->triggers.size());
    EXPECT_EQ(ballRec->triggers[0], item);
    EXPECT_EQ(itemRec->triggers[0], ball);
    EXPECT_TRUE(itemRec->collisions.empty()) << "a trigger is no obstacle";
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().Magnitude(), speed, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ThroughAnItem, ::testing::Values(8.0f, 15.0f));

TEST(StaticTrigger, BricksMovedIntoTheDeadLineEnterOncePerCrossing) {
    Scene scene;
    // The field lives under a canvas of 100 units per world unit; the dead line is its origin.
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
    GameObject* field = scene.CreateGameObject("Field", canvas->transform());
    GameObject* deadLine = MakeStaticBox(scene, {350, 0}, {700, 20}, 14, true, field->transform());
    GameObject* container = scene.CreateGameObject("Bricks", field->transform());
    container->transform()->SetLocalPosition({0, 190, 0});
    std::vector<GameObject*> bricks;
    for (int col : {0, 3, 6})
        bricks.push_back(
            MakeStaticBox(scene, {col * 100.f + 50, 50}, {100, 100}, kBrickLayer, false, container->transform()));
    GameObject* item = MakeStaticBox(scene, {150, 50}, {60, 60}, kItemLayer, true, container->transform());
    GameObject* high = MakeStaticBox(scene, {450, 150}, {100, 100}, kBrickLayer, false, container->transform());
    auto* dead = deadLine->GetComponent<Recorder>();

    scene.Step(5, kTick);
    EXPECT_TRUE(dead->triggers.empty());
    // One floor down per move: 190 -> 90 (row bottom at 90: not yet) -> -10 (crosses).
    DOLocalMoveY(container->transform(), 90, 0.3f);
    scene.Step(30, kTick);
    EXPECT_TRUE(dead->triggers.empty());
    DOLocalMoveY(container->transform(), -10, 0.3f);
    scene.Step(30, kTick);
    ASSERT_EQ(dead->triggers.size(), 4u) << "three bricks and the item, once each";
    for (GameObject* b : bricks) EXPECT_EQ(std::count(dead->triggers.begin(), dead->triggers.end(), b), 1);
    EXPECT_EQ(std::count(dead->triggers.begin(), dead->triggers.end(), item), 1);
    EXPECT_EQ(bricks[0]->GetComponent<Recorder>()->triggers.size(), 1u) << "the brick hears of it too";
    scene.Step(30, kTick);
    EXPECT_EQ(dead->triggers.size(), 4u) << "resting in the line is no new entry";
    // Back out and in again: a new entry.
    container->transform()->SetLocalPositionY(190);
    scene.Step(2, kTick);
    container->transform()->SetLocalPositionY(-10);
    scene.Step(2, kTick);
    EXPECT_EQ(dead->triggers.size(), 8u);
    // The next floor brings the upper brick in.
    DOLocalMoveY(container->transform(), -110, 0.3f);
    scene.Step(30, kTick);
    EXPECT_EQ(std::count(dead->triggers.begin(), dead->triggers.end(), high), 1);
}

TEST(StaticTrigger, NothingMovesNothingEnters) {
    Scene scene;
    GameObject* sensor = MakeStaticBox(scene, {0, 0}, {1, 1}, 14, true);
    MakeStaticBox(scene, {0.2f, 0}, {1, 1}, kBrickLayer, false);
    scene.Step(1, kTick);
    EXPECT_EQ(sensor->GetComponent<Recorder>()->triggers.size(), 1u) << "overlapping from the start";
    scene.Step(20, kTick);
    EXPECT_EQ(sensor->GetComponent<Recorder>()->triggers.size(), 1u);
    Physics2D::Of(scene).IgnoreLayerCollision(14, kBrickLayer);
    scene.Step(2, kTick);
    Physics2D::Of(scene).IgnoreLayerCollision(14, kBrickLayer, false);
    scene.Step(2, kTick);
    EXPECT_EQ(sensor->GetComponent<Recorder>()->triggers.size(), 2u) << "the matrix let them meet again";
}

}  // namespace
