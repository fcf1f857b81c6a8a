// What a collision-enter callback receives: both colliders, the other object, where and along which
// normal the two touched, and how fast they approached. Read the own body's velocity from its
// Rigidbody2D in the callback: callbacks run after the step, so it is the resolved (post-bounce) one.
#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;   // world position
    Vector2 normal;  // unit, points from the other collider towards this one
    float separation = 0;
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // this side's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body (null for a static collider)
    Rigidbody2D* otherRigidbody = nullptr;  // this side's body
    GameObject* gameObject = nullptr;       // the other object
    Transform* transform = nullptr;         // the other object's transform
    Vector2 relativeVelocity;               // the other's velocity minus this side's, as the touch began
    int contactCount = 0;
    ContactPoint2D contacts[2];

    const ContactPoint2D& GetContact(int index) const { return contacts[index]; }
};

}  // namespace engine
