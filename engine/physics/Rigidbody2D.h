// A body the physics moves: dynamic (velocity, bounces), kinematic (moves by its velocity, pushes
// dynamic bodies) or static. It owns one Box2D body that follows its object: moves of the object are
// written into the body before each step, and a moving body writes its pose back into the object
// after it. Colliders on the object and on its children without a body of their own attach to it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/BodyLink.h"

class b2Body;

namespace engine {

class Physics2D;
class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return mType; }
    void SetBodyType(RigidbodyType2D type);

    // World units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return mGravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return mDrag; }
    void SetDrag(float linearDamping);
    float angularDrag() const { return mAngularDrag; }
    void SetAngularDrag(float angularDamping);
    bool freezeRotation() const { return mFreezeRotation; }
    void SetFreezeRotation(bool freeze);

    // Continuous also sweeps against other dynamic bodies (Box2D's bullet); dynamic bodies always
    // sweep against static and kinematic ones.
    CollisionDetectionMode2D collisionDetectionMode() const { return mMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // A body that may not sleep keeps being simulated when it comes to rest (the balls).
    bool sleepingAllowed() const { return mSleepingAllowed; }
    void SetSleepingAllowed(bool allowed);
    bool IsAwake() const;
    void WakeUp();

    // A body that is not simulated takes no part in the physics (no contacts, no motion).
    bool simulated() const { return mSimulated; }
    void SetSimulated(bool simulated);

    float mass() const;
    Vector2 position() const;  // of the body, world units
    float rotation() const;    // of the body, degrees

    b2Body* body() const { return mLink.body; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    void ApplyEnabled();

    Physics2D* mPhysics = nullptr;
    BodyLink mLink;
    std::vector<Collider2D*> mColliders;  // attached to this body
    RigidbodyType2D mType = RigidbodyType2D::Dynamic;
    CollisionDetectionMode2D mMode = CollisionDetectionMode2D::Discrete;
    Vector2 mVelocity;  // kept while no body exists yet
    float mAngularVelocity = 0;
    float mGravityScale = 1;
    float mDrag = 0;
    float mAngularDrag = 0;
    bool mFreezeRotation = false;
    bool mSleepingAllowed = true;
    bool mSimulated = true;
};

}  // namespace engine
