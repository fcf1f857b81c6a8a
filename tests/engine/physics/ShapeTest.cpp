// Collider shapes are built in world units from local sizes and the lossy scale, follow scale changes,
// carry their material exactly, and static colliders follow their object's moves.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "PhysicsWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;
using namespace physics_test;

namespace {

// Reads collider shapes straight from their Box2D bodies and compares them with sizes worked out
// by hand. Most tests hang objects under a canvas scaled by 0.01, change a scale, parent, size or
// active state, and in many cases run a frame before looking, because transform changes reach the
// body during a frame. The remaining tests follow which body a collider belongs to as rigidbodies
// come and go, and how bodies move. Pointers to fixtures are fetched anew after a change, since a
// rebuild may replace them.
b2AABB BoundsOf(const Collider2D* c) {
    b2AABB box;
    // Starts inside out, so the first Combine takes over the shape's bounds whole. If the collider
    // has no fixture, the box stays inverted.
    box.lowerBound.Set(1e9f, 1e9f);
    box.upperBound.Set(-1e9f, -1e9f);
    for (const b2Fixture* f = c->body()->GetFixtureList(); f; f = f->GetNext()) {
        // Colliders under one rigidbody share its body, so fixtures of the others have to be
        // skipped.
        if (Collider2D::FromFixture(f) != c) continue;
        b2AABB a;
        // Child index 0 is enough for circles, polygons and single edges, which have just one
        // child each.
        f->GetShape()->ComputeAABB(&a, c->body()->GetTransform(), 0);
        box.Combine(a);
    }
    return box;
}

struct Scaled : ::testing::Test {
    Scene scene;
    GameObject* canvas = scene.CreateGameObject("Canvas");
    // 100 local units make one world unit, so a box of size 100 is 1 wide in the world.
    void SetUp() override { canvas->transform()->SetLocalScale({0.01f, 0.01f, 1}); }
    GameObject* Child(Vector2 local) {
        GameObject* go = scene.CreateGameObject("Shape", canvas->transform());
        go->transform()->SetLocalPosition(Vector3(local));
        return go;
    }
};

TEST_F(Scaled, ShapesAreInWorldUnits) {
    struct Case {
        Collider2D* collider;
        b2Vec2 lower, upper;
    };
    auto* box = Child({100, 100})->AddComponent<BoxCollider2D>();
    box->SetSize({100, 100});
    auto* circle = Child({300, 0})->AddComponent<CircleCollider2D>();
    circle->SetRadius(10);
    // The offset is scaled too: the centre lands at (3, 0.5) and the radius becomes 0.1, which
    // gives 2.9 to 3.1 across and 0.4 to 0.6 up.
    circle->SetOffset({0, 50});
    auto* tri = Child({0, 0})->AddComponent<PolygonCollider2D>();
    tri->SetPoints({{0, 0}, {80, 0}, {0, 80}});
    auto* concave = Child({0, 0})->AddComponent<PolygonCollider2D>();
    concave->SetPoints({{0, 0}, {200, 0}, {200, 200}, {100, 100}, {0, 200}});
    auto* edge = Child({0, 0})->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}, {700, 0}, {700, 790}});
    const Case cases[] = {{box, {0.5f, 0.5f}, {1.5f, 1.5f}},
                          {circle, {2.9f, 0.4f}, {3.1f, 0.6f}},
                          {tri, {0, 0}, {0.8f, 0.8f}},
                          {concave, {0, 0}, {2, 2}},
                          {edge, {0, 0}, {7, 7.9f}}};
    for (const Case& c : cases) {
        const b2AABB a = BoundsOf(c.collider);
        // Box2D widens the bounds of polygons and edges by a thin skin; a circle's bounds come
        // from its radius alone.
        const float skin = c.collider == circle ? 0 : b2_polygonRadius;
        EXPECT_NEAR(a.lowerBound.x, c.lower.x - skin, 1e-4) << c.collider->gameObject()->name();
        EXPECT_NEAR(a.lowerBound.y, c.lower.y - skin, 1e-4);
        EXPECT_NEAR(a.upperBound.x, c.upper.x + skin, 1e-4);
        EXPECT_NEAR(a.upperBound.y, c.upper.y + skin, 1e-4);
    }
    // Five corners give 5 - 2 = 3 triangles.
    EXPECT_EQ(concave->shapeCount(), 3) << "a concave outline is cut into triangles";
    // The outline is open: three points are joined by two edges, with none leading back to the
    // start.
    EXPECT_EQ(edge->shapeCount(), 2);
}

TEST_F(Scaled, AShrunkBallShrinksItsCircle) {
    GameObject* ball = MakeBall(scene, {1, 1}, {1, 0}, 0.1f, canvas->transform());
    auto* circle = ball->GetComponent<CircleCollider2D>();
    // The radius is a local size, so the 0.1 given to MakeBall would shrink to 0.001 under this
    // canvas. 10 becomes 0.1, and 0.07 once the ball itself is scaled by 0.7.
    circle->SetRadius(10);
    scene.Frame(0.02f);
    EXPECT_NEAR(circle->body()->GetFixtureList()->GetShape()->m_radius, 0.1f, 1e-6);
    ball->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    scene.Frame(0.02f);
    EXPECT_NEAR(circle->body()->GetFixtureList()->GetShape()->m_radius, 0.07f, 1e-6);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().x, 1, 1e-5) << "the rebuild keeps the motion";
}

TEST_F(Scaled, EveryMaterialValueReachesBox2D) {
    auto* box = Child({0, 0})->AddComponent<BoxCollider2D>();
    box->SetMaterial({0.25f, 0.0f, 0.0f});
    const b2Fixture* f = box->body()->GetFixtureList();
    EXPECT_EQ(f->GetFriction(), 0.0f) << "not Box2D's 0.2";
    // Exact comparison works because 0.25 and 0 have exact float values.
    EXPECT_EQ(f->GetRestitution(), 0.25f);
    EXPECT_EQ(f->GetRestitutionThreshold(), 0.0f) << "not Box2D's 1 m/s";
}

TEST_F(Scaled, DegenerateShapesAreLeftOutWithAWarning) {
    LogCapture log;
    auto* box = Child({0, 0})->AddComponent<BoxCollider2D>();
    // A zero width in the collider's own size counts as a fault and is logged, unlike the zero
    // scale in the next test.
    box->SetSize({0, 100});
    EXPECT_EQ(box->shapeCount(), 0);
    EXPECT_TRUE(log.Contains("degenerate"));
    box->SetSize({10, 10});
    EXPECT_EQ(box->shapeCount(), 1);
}

TEST_F(Scaled, AShapeGrowingFromNothingFollowsItsScaleWithoutAWarning) {
    LogCapture log;
    GameObject* brick = Child({0, 0});
    brick->transform()->SetLocalScale({0, 0, 1});
    auto* box = brick->AddComponent<BoxCollider2D>();
    box->SetSize({100, 100});
    scene.Frame(0.02f);
    EXPECT_EQ(box->shapeCount(), 0) << "scaled to nothing, it has no shape yet";
    for (const float scale : {0.1f, 0.5f, 1.1f}) {
        brick->transform()->SetLocalScale({scale, scale, 1});
        scene.Frame(0.02f);
        ASSERT_EQ(box->shapeCount(), 1) << scale;
        // The brick sits at the origin and is 1 wide at full scale, so its right side is at half
        // the scale: 0.05 at 0.1 and 0.55 at 1.1, plus the skin.
        EXPECT_NEAR(BoundsOf(box).upperBound.x, 0.5f * scale + b2_polygonRadius, 1e-4) << scale;
    }
    EXPECT_FALSE(log.Contains("degenerate")) << "a shape that grows from nothing is not a fault";
}

TEST_F(Scaled, AStaticColliderFollowsItsParentAndDisablingRemovesIt) {
    GameObject* container = scene.CreateGameObject("Bricks", canvas->transform());
    GameObject* brick = MakeStaticBox(scene, {50, 50}, {100, 100}, kBrickLayer, false, container->transform());
    auto* box = brick->GetComponent<BoxCollider2D>();
    // Only the container moves. The brick's world height becomes (-100 + 50) * 0.01 = -0.5, while
    // x stays at 50 * 0.01 = 0.5.
    container->transform()->SetLocalPositionY(-100);
    scene.Frame(0.02f);
    EXPECT_NEAR(box->body()->GetPosition().y, -0.5f, 1e-5);
    EXPECT_NEAR(box->body()->GetPosition().x, 0.5f, 1e-5);
    brick->SetActive(false);
    // Deactivating drops the shapes but keeps the body, which is only disabled, so it can still be
    // queried here.
    EXPECT_FALSE(box->body()->IsEnabled());
    EXPECT_EQ(box->shapeCount(), 0);
    brick->SetActive(true);
    EXPECT_EQ(box->shapeCount(), 1);
    EXPECT_TRUE(box->body()->IsEnabled());
}

TEST(Attach, CollidersJoinARigidbodyAddedLaterAndLeaveWhenItGoes) {
    Scene scene;
    GameObject* go = scene.CreateGameObject("Ball");
    auto* circle = go->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->body()->GetType(), b2_staticBody);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    auto* rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_EQ(circle->body(), rb->body());
    EXPECT_EQ(Physics2D::Of(scene).BodyCount(), 1u) << "the collider's own static body is gone";
    GameObject* child = scene.CreateGameObject("Part", go->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    auto* part = child->AddComponent<BoxCollider2D>();
    // The child has no rigidbody of its own, so its collider joins the nearest one above it.
    EXPECT_EQ(part->body(), rb->body());
    EXPECT_GT(rb->mass(), 0);
    Destroy(rb);
    scene.Step(2, 0.02f);  // removed at the end of the first frame, re-attached at the next tick
    ASSERT_NE(circle->body(), nullptr);
    EXPECT_EQ(circle->body()->GetType(), b2_staticBody);
    // With the shared rigidbody gone, each collider gets a static body of its own, and the child's
    // sits at its world position.
    EXPECT_NE(circle->body(), part->body());
    EXPECT_NEAR(part->body()->GetPosition().x, 1, 1e-6);
}

}  // namespace

namespace {

TEST(Bodies, KinematicMovesByItsVelocityAndNotSimulatedBodiesStay) {
    Scene scene;
    GameObject* mover = scene.CreateGameObject("Mover");
    auto* rb = mover->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    mover->AddComponent<BoxCollider2D>();
    rb->SetVelocity({0, -5});
    GameObject* line = MakeStaticBox(scene, {0, -2}, {4, 0.2f}, 14, true);
    GameObject* still = MakeBall(scene, {3, 0}, {1, 0});
    still->GetComponent<Rigidbody2D>()->SetSimulated(false);
    scene.Step(25, 0.02f);  // 0.5 s
    EXPECT_NEAR(mover->transform()->position().y, -2.5f, 1e-4) << "written back like a dynamic body";
    EXPECT_EQ(line->GetComponent<Recorder>()->triggers.size(), 1u) << "a kinematic body meets a static sensor";
    EXPECT_EQ(still->transform()->position().x, 3.0f);
    still->GetComponent<Rigidbody2D>()->SetSimulated(true);
    scene.Step(25, 0.02f);
    // The velocity set before simulation was switched off is still there: 0.5 s at 1 unit per
    // second leads from 3 to 3.5.
    EXPECT_NEAR(still->transform()->position().x, 3.5f, 1e-4);
}

TEST(Bodies, ACollisionOfAChildColliderReachesTheBodysObject) {
    Scene scene;
    GameObject* ball = MakeBall(scene, {0, 0}, {0, 8}, 0.05f);
    GameObject* part = scene.CreateGameObject("Part", ball->transform());
    part->transform()->SetLocalPosition({0, 0.5f, 0});
    part->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    part->AddComponent<Recorder>();
    MakeStaticBox(scene, {0, 1.5f}, {2, 0.5f}, kBrickLayer, false);
    // The part's top starts at 0.6 and the brick's underside is at 1.25, so they touch in tick 5.
    // The ball's own circle stays well below and adds no second hit.
    scene.Step(10, 0.02f);
    EXPECT_EQ(part->GetComponent<Recorder>()->collisions.size(), 1u);
    EXPECT_EQ(ball->GetComponent<Recorder>()->collisions.size(), 1u) << "the rigidbody's object hears it too";
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().y, 0) << "the part turned the whole body";
}

}  // namespace

namespace {

TEST(Attach, AColliderMovedUnderARigidbodyJoinsItAndLeavesAgain) {
    Scene scene;
    GameObject* ball = MakeBall(scene, {0, 0}, {1, 0});
    GameObject* part = scene.CreateGameObject("Part");
    part->transform()->SetPosition({0, 1, 0});
    auto* box = part->AddComponent<BoxCollider2D>();
    ASSERT_EQ(box->attachedRigidbody(), nullptr);
    part->transform()->SetParent(ball->transform());
    // Changing the parent alone does not move the collider to another body; the frame does, so the
    // checks come after it.
    scene.Frame(0.02f);
    EXPECT_EQ(box->attachedRigidbody(), ball->GetComponent<Rigidbody2D>());
    EXPECT_EQ(box->body(), ball->GetComponent<Rigidbody2D>()->body());
    part->transform()->SetParent(nullptr);
    scene.Frame(0.02f);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(box->body()->GetType(), b2_staticBody);
    // The ball drifts only along x while the part rides on it, so the part's height must still be
    // 1 after it leaves.
    EXPECT_NEAR(box->body()->GetPosition().y, 1, 1e-5);
}

}  // namespace
