// The layer matrix decides which colliders meet; balls never meet balls; a layer changed in flight
// takes effect at the next step.
#include <gtest/gtest.h>

#include "PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

// Flies balls at boxes and at each other and reads from each object's Recorder which contacts were
// reported. The flight tests build a fresh Scene, set the matrix of that scene's Physics2D, step
// by kTick, then compare the recorded hits with where the balls ended up. The balls move at speed
// 8, so one covers 0.16 units in a tick; the step counts and positions below rest on that.
constexpr float kTick = 0.02f;

TEST(LayerMatrix, IsSymmetricAndCollidesByDefault) {
    Scene scene;
    Physics2D& physics = Physics2D::Of(scene);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(3, 17));
    // Set as (17, 3) but read both ways round, so a matrix that kept only one direction would
    // fail. The pairs (3, 3) and (17, 31) each share a layer with it and must stay as they were.
    physics.IgnoreLayerCollision(17, 3, true);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(3, 17));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(17, 3));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(3, 3));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(17, 31));
    physics.IgnoreLayerCollision(3, 17, false);
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(17, 3));
    EXPECT_EQ(&Physics2D::Of(scene), &physics) << "one physics per scene";
}

// One flight at a box on otherLayer. A row expects one event, solid or trigger, unless the matrix
// ignores the pair.
struct MeetCase {
    int otherLayer;
    bool ignored;
    bool trigger;
    int expectedEvents;  // on the ball
};

class LayersMeet : public ::testing::TestWithParam<MeetCase> {};

TEST_P(LayersMeet, OnlyLayersThatMeetInTheMatrixTouch) {
    const MeetCase& c = GetParam();
    Scene scene;
    Physics2D& physics = Physics2D::Of(scene);
    if (c.ignored) physics.IgnoreLayerCollision(kBallLayer, c.otherLayer);
    GameObject* ball = MakeBall(scene, {0, 0}, {8, 0});
    GameObject* box = MakeStaticBox(scene, {1, 0}, {0.5f, 0.5f}, c.otherLayer, c.trigger);
    // Unhindered, the ball flies 25 * 0.16 = 4 units, well past x = 1.5. The box's near face is at
    // 0.75, so a ball of radius 0.1 meets it at x = 0.65, in the fifth tick, and a solid box sends
    // it back.
    scene.Step(25, kTick);
    auto* rec = ball->GetComponent<Recorder>();
    const int events = static_cast<int>((c.trigger ? rec->triggers.size() : rec->collisions.size()));
    EXPECT_EQ(events, c.expectedEvents);
    const auto* boxRec = box->GetComponent<Recorder>();
    EXPECT_EQ(static_cast<int>(c.trigger ? boxRec->triggers.size() : boxRec->collisions.size()), c.expectedEvents)
        << "both sides hear of it";
    const bool passed = ball->transform()->position().x > 1.5f;
    EXPECT_EQ(passed, c.trigger || c.ignored) << "a solid box that meets the ball turns it back";
}

// Layers 16, 17 and 31 do not fit in the 16 category bits of a Box2D filter, so these rows fail if
// the matrix is cut down to those bits.
INSTANTIATE_TEST_SUITE_P(Matrix, LayersMeet,
                         ::testing::Values(MeetCase{kBrickLayer, false, false, 1},
                                           MeetCase{kBrickLayer, true, false, 0}, MeetCase{kItemLayer, false, true, 1},
                                           MeetCase{kItemLayer, true, true, 0}, MeetCase{31, false, false, 1},
                                           MeetCase{0, true, true, 0}, MeetCase{17, true, false, 0},
                                           MeetCase{17, true, true, 0}, MeetCase{16, false, false, 1}));

// A pair the matrix parts after both colliders are built parts at the next step, on either side of
// layer 16 (the width of Box2D's own category bits).
TEST(LayerMatrix, IgnoringLayersOfBuiltCollidersTakesEffectAtTheNextStep) {
    for (const int otherLayer : {kBrickLayer, 20}) {
        Scene scene;
        GameObject* ball = MakeBall(scene, {0, 0}, {8, 0});
        MakeStaticBox(scene, {1, 0}, {0.5f, 0.5f}, otherLayer, false);
        // One tick takes the ball to x = 0.16, still short of touching at 0.65, so the pair is
        // parted before any hit could be recorded.
        scene.Step(1, kTick);
        Physics2D::Of(scene).IgnoreLayerCollision(otherLayer, kBallLayer);
        scene.Step(25, kTick);
        EXPECT_TRUE(ball->GetComponent<Recorder>()->collisions.empty()) << otherLayer;
        EXPECT_GT(ball->transform()->position().x, 1.5f) << otherLayer;
    }
}

TEST(LayerMatrix, BallsIgnoringBallsPassThroughEachOther) {
    for (const bool ignore : {true, false}) {
        Scene scene;
        if (ignore) Physics2D::Of(scene).IgnoreLayerCollision(kBallLayer, kBallLayer);
        // Large enough to be caught overlapping before they pass (two dynamic bodies are not swept).
        GameObject* a = MakeBall(scene, {-2, 0}, {8, 0}, 0.3f);
        GameObject* b = MakeBall(scene, {1.84f, 0.05f}, {-8, 0}, 0.3f);  // level with a at tick 12
        float closest = 100;
        for (int i = 0; i < 30; ++i) {
            scene.Frame(kTick);
            // Sampled after each frame, as the overlap is brief: the gap of 3.84 closes by 0.32 a
            // tick, so at tick 12 only the height difference of 0.05 is left, far below the
            // touching distance of 0.6.
            closest = std::min(closest, Vector3::Distance(a->transform()->position(), b->transform()->position()));
        }
        const auto& hits = a->GetComponent<Recorder>()->collisions;
        if (ignore) {
            EXPECT_TRUE(hits.empty());
            EXPECT_LT(closest, 0.1f) << "they overlapped and did not touch";
            EXPECT_GT(a->transform()->position().x, 2.0f);
        } else {
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0].other, b);
            EXPECT_LT(a->transform()->position().x, 0.0f) << "they bounced apart";
        }
    }
}

TEST(LayerChange, AFallingBallPassesTheBricksAndStillMeetsTheBorder) {
    Scene scene;
    Physics2D& physics = Physics2D::Of(scene);
    physics.IgnoreLayerCollision(kFallingLayer, kBrickLayer);
    physics.IgnoreLayerCollision(kFallingLayer, kItemLayer);
    constexpr int kBorderLayer = 13;
    GameObject* brick = MakeStaticBox(scene, {0, 2}, {1, 1}, kBrickLayer, false);
    GameObject* border = MakeStaticBox(scene, {0, -1}, {4, 0.5f}, kBorderLayer, false);
    GameObject* up = MakeBall(scene, {0, 0}, {0, 8});
    GameObject* down = MakeBall(scene, {0.3f, 4}, {0, -8});
    scene.Frame(kTick);
    down->SetLayer(kFallingLayer);  // mid-flight, before it reaches the brick
    // The upper ball reaches the brick at y = 1.4 in tick 9 and, after the border, would be back
    // only in tick 35, hence exactly one brick hit. The falling ball needs 4.65 units to touch the
    // border at y = -0.65, which is tick 30 of the 31 run so far; fewer steps would miss it.
    scene.Step(30, kTick);
    EXPECT_EQ(up->GetComponent<Recorder>()->CollisionsWithLayer(kBrickLayer), 1) << "a flying ball bounces off";
    EXPECT_EQ(down->GetComponent<Recorder>()->CollisionsWithLayer(kBrickLayer), 0);
    EXPECT_EQ(down->GetComponent<Recorder>()->CollisionsWithLayer(kBorderLayer), 1);
    EXPECT_EQ(brick->GetComponent<Recorder>()->collisions.size(), 1u);
    EXPECT_GE(border->GetComponent<Recorder>()->collisions.size(), 1u);
    // Back on the ball layer it meets bricks again.
    down->SetLayer(kBallLayer);
    // Put back above the brick, whose top is at 2.5: the ball touches at y = 2.6, 0.9 units down,
    // in the sixth of the ten ticks.
    down->transform()->SetPosition({0.3f, 3.5f, 0});
    down->GetComponent<Rigidbody2D>()->SetVelocity({0, -8});
    scene.Step(10, kTick);
    EXPECT_EQ(down->GetComponent<Recorder>()->CollisionsWithLayer(kBrickLayer), 1);
}

}  // namespace
