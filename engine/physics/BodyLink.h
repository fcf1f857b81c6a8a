// The tie between one Box2D body and the object it follows: the last local pose and parent pose the
// body was synced with, so the physics system can tell in a few compares per tick whether game code
// (or a tween of a parent) moved the object, and write the body's pose back after the step.
#pragma once

#include "engine/core/Transform.h"

class b2Body;

namespace engine {

class Rigidbody2D;
class Collider2D;

struct BodyLink {
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: the own static body of a collider without one
    Collider2D* collider = nullptr;    // the collider owning a static body

    // The pose the body was last synced with (local values of the object and its parent's world).
    const Transform* parent = nullptr;
    Affine2 parentWorld;
    Vector3 localPosition;
    float localRotation = 0;
    Vector3 localScale;
    Vector2 lossyScale{1, 1};                   // shapes were built at this scale
    float bodyX = 0, bodyY = 0, bodyAngle = 0;  // body pose after the last step (write-back test)
    bool synced = false;

    int listIndex = -1;  // place in the physics system's list
};

}  // namespace engine
