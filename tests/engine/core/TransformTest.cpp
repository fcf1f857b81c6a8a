// Transforms: world and local conversions through a scaled, rotated hierarchy and the rect part
// (anchors, pivot, anchored position) that the UI and the board stand on.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(TransformTest, WorldPositionThroughScaleAndRotation) {
    Scene scene;
    Transform* canvas = scene.CreateGameObject("canvas")->transform();
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    canvas->SetLocalPosition({1, 2, 0});
    Transform* field = scene.CreateGameObject("field", canvas)->transform();
    field->SetLocalPosition({100, 0, 0});
    field->SetLocalRotation(90);
    Transform* cell = scene.CreateGameObject("cell", field)->transform();
    cell->SetLocalPosition({100, 0, 0});
    ExpectNear(cell->position(), {2, 3, 0});

    // Setting one world coordinate keeps the others.
    cell->SetPositionX(5);
    ExpectNear(cell->position(), {5, 3, 0});
    cell->SetPositionY(-1);
    ExpectNear(cell->position(), {5, -1, 0});
    ExpectNear(Vector3(cell->InverseTransformPoint({5, -1})), {0, 0, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPositionWhenAsked) {
    Scene scene;
    Transform* a = scene.CreateGameObject("a")->transform();
    a->SetLocalPosition({3, 4, 0});
    Transform* b = scene.CreateGameObject("b")->transform();
    b->SetLocalScale({2, 2, 1});
    a->SetParent(b, true);
    ExpectNear(a->position(), {3, 4, 0});
    ExpectNear(a->localPosition(), {1.5f, 2, 0});
    a->SetParent(nullptr, false);
    ExpectNear(a->position(), {1.5f, 2, 0});
}

TEST(TransformTest, AnchoredPositionIsMeasuredFromTheAnchorsInTheParentRect) {
    Scene scene;
    Transform* parent = scene.CreateGameObject("parent")->transform();
    parent->SetSizeDelta({700, 1000});  // centred pivot: rect from (-350,-500)
    Transform* child = scene.CreateGameObject("child", parent)->transform();
    child->SetAnchors({0, 0}, {0, 0});
    child->SetPivot({0, 0});
    child->SetSizeDelta({100, 100});
    child->SetAnchoredPosition({200, 300});
    ExpectNear(child->localPosition(), {-150, -200, 0});
    // Stretched anchors make the size follow the parent.
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({-20, -20});
    EXPECT_NEAR(child->size().x, 680, 1e-4);
    EXPECT_NEAR(child->size().y, 980, 1e-4);
    // Writing the local position writes back the anchored position.
    child->SetAnchors({0.5f, 1}, {0.5f, 1});
    child->SetLocalPosition({10, 400, 0});
    EXPECT_NEAR(child->anchoredPosition().x, 10, 1e-4);
    EXPECT_NEAR(child->anchoredPosition().y, -100, 1e-4);
}

}  // namespace
