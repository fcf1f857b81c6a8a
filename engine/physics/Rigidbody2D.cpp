/*
 * Keeps a Box2D body in step with the component's settings. Setters store the value and, once
 * Awake has created the body, also pass it on; settings made earlier reach Box2D through the body
 * definition. Whether the body takes part in the simulation is decided in ApplyEnabled, which the
 * enable callbacks and SetSimulated share. OnDestroy takes the colliders and the link off before
 * the body goes, after which the setters just store again.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {
b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    mPhysics = &Physics2D::Of(*scene());
    b2BodyDef def;
    def.type = ToBox2D(mType);
    def.linearVelocity.Set(mVelocity.x, mVelocity.y);
    // The component counts in degrees, Box2D in radians: 180 degrees per second becomes about
    // 3.14.
    def.angularVelocity = mAngularVelocity * Deg2Rad;
    def.linearDamping = mDrag;
    def.angularDamping = mAngularDrag;
    def.allowSleep = mSleepingAllowed;
    def.fixedRotation = mFreezeRotation;
    def.bullet = mMode == CollisionDetectionMode2D::Continuous;
    def.gravityScale = mGravityScale;
    def.enabled = false;  // until OnEnable
    mLink.body = mPhysics->World().CreateBody(&def);
    mLink.transform = transform();
    mLink.rigidbody = this;
    mPhysics->AddLink(&mLink);
    // Colliders that were built before this body existed move onto it.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) {
        // Colliders that have no physics yet are skipped, as are those that resolve to another
        // body, such as one on a child.
        if (c->mPhysics && c->FindRigidbody() == this) c->Attach();
    }
}

// The body is enabled when it is both simulated and active. An unchanged state returns early, so
// the sync and the static marking run just on a real change.
void Rigidbody2D::ApplyEnabled() {
    if (!mLink.body) return;
    const bool on = mSimulated && isActiveAndEnabled();
    if (on == mLink.body->IsEnabled()) return;
    if (on) {
        mLink.body->SetEnabled(true);
        mPhysics->SyncLinkNow(mLink);
    } else {
        mLink.body->SetEnabled(false);
    }
    if (mType != RigidbodyType2D::Dynamic) mPhysics->MarkStaticDirty();
}

void Rigidbody2D::OnEnable() { ApplyEnabled(); }
void Rigidbody2D::OnDisable() { ApplyEnabled(); }

void Rigidbody2D::OnDestroy() {
    if (!mLink.body) return;
    std::vector<Collider2D*> colliders;
    // The list is emptied before the callbacks run, so a collider that edits mColliders meanwhile
    // cannot upset this loop.
    colliders.swap(mColliders);
    for (Collider2D* c : colliders) c->BodyLost();
    // The link leaves the physics while its body still exists; the null body afterwards makes a
    // second call return early.
    mPhysics->RemoveLink(&mLink);
    mPhysics->World().DestroyBody(mLink.body);
    mLink.body = nullptr;
    mPhysics->MarkStaticDirty();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    mType = type;
    if (!mLink.body) return;
    mLink.body->SetType(ToBox2D(type));
    mPhysics->MarkStaticDirty();
}

// Asks the body when there is one, since collisions, gravity and damping change its speed without
// updating mVelocity.
Vector2 Rigidbody2D::velocity() const {
    if (!mLink.body) return mVelocity;
    const b2Vec2 v = mLink.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    mVelocity = v;
    if (mLink.body) mLink.body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return mLink.body ? mLink.body->GetAngularVelocity() * Rad2Deg : mAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    mAngularVelocity = degreesPerSecond;
    if (mLink.body) mLink.body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    mGravityScale = scale;
    if (mLink.body) mLink.body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float linearDamping) {
    mDrag = linearDamping;
    if (mLink.body) mLink.body->SetLinearDamping(linearDamping);
}

void Rigidbody2D::SetAngularDrag(float angularDamping) {
    mAngularDrag = angularDamping;
    if (mLink.body) mLink.body->SetAngularDamping(angularDamping);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    mFreezeRotation = freeze;
    if (mLink.body) mLink.body->SetFixedRotation(freeze);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    mMode = mode;
    if (mLink.body) mLink.body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    mSleepingAllowed = allowed;
    if (mLink.body) mLink.body->SetSleepingAllowed(allowed);
}

// Without a body the answer is false.
bool Rigidbody2D::IsAwake() const { return mLink.body && mLink.body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (mLink.body) mLink.body->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    mSimulated = simulated;
    ApplyEnabled();
}

float Rigidbody2D::mass() const { return mLink.body ? mLink.body->GetMass() : 0; }

// Without a body the object's own position stands in, with z dropped.
Vector2 Rigidbody2D::position() const {
    if (!mLink.body) return Vector2(transform()->position());
    const b2Vec2 p = mLink.body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return mLink.body ? mLink.body->GetAngle() * Rad2Deg : transform()->rotation(); }

}  // namespace engine
