/*
 * Turns a collider's local shapes into Box2D fixtures on the right body and keeps them in step
 * with its settings. Attach picks the body, either that of the nearest rigidbody upward or a
 * static one of the collider's own, and then BuildFixtures lets the subclass feed its shapes to a
 * ShapeBuilder, which converts them to the body's frame. Most property changes go through Rebuild,
 * which repeats only the second half. Fixtures must be made and destroyed while the world is not
 * stepping.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D quietly replaces a degenerate polygon with a 1 x 1 box, so hulls are checked here first.
int ConvexHull(const b2Vec2* in, int count, b2Vec2* out) {
    b2Vec2 ps[b2_maxPolygonVertices];
    int n = 0;
    // Points closer than half the slop are merged: with Box2D's usual 0.005, those under 0.0025
    // apart. Near-duplicates would otherwise give edges too short for a usable normal.
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(in[i], ps[j]) >= weld * weld;
        if (unique) ps[n++] = in[i];
    }
    if (n < 3) return 0;
    // The rightmost point, the lowest of equals, is sure to be a corner of the hull, so the walk
    // can start and end there.
    int i0 = 0;
    for (int i = 1; i < n; ++i) {
        if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
    }
    int hull[b2_maxPolygonVertices];
    int m = 0, ih = i0;
    for (;;) {
        // Rounding could keep the walk from returning to its start; this stops it before it
        // overruns hull.
        if (m >= b2_maxPolygonVertices) return 0;
        hull[m++] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            const b2Vec2 r = ps[ie] - ps[hull[m - 1]], v = ps[j] - ps[hull[m - 1]];
            const float c = b2Cross(r, v);
            // A negative cross product puts j to the right of the current candidate, so j takes
            // over and the walk runs counterclockwise, as Box2D expects. For the unit square it
            // starts at (1,0) and goes to (1,1) next. Among points in line the farthest wins,
            // which leaves out points in the middle of an edge.
            if (c < 0 || (c == 0 && v.LengthSquared() > r.LengthSquared())) ie = j;
        }
        ih = ie;
        if (ie == i0) break;
    }
    if (m < 3) return 0;
    float area = 0;
    for (int i = 0; i < m; ++i) {
        out[i] = ps[hull[i]];
        const b2Vec2 a = ps[hull[i]], b = ps[hull[(i + 1) % m]];
        // Each cross product is twice the area of a triangle fanned from the first corner, hence
        // the half below: (0,0), (1,0), (0,1) sums to 1, an area of 0.5.
        area += b2Cross(a - ps[hull[0]], b - ps[hull[0]]);
    }
    return std::fabs(area) * 0.5f > b2_epsilon * 100 ? m : 0;
}

}  // namespace

Collider2D::~Collider2D() = default;

Collider2D* Collider2D::FromFixture(const b2Fixture* fixture) {
    // Reads back the owner that ShapeBuilder::Add stored; the const_cast is needed because Box2D's
    // GetUserData is not const.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (mIsTrigger == trigger) return;
    mIsTrigger = trigger;
    Rebuild();
}

void Collider2D::SetOffset(Vector2 offset) {
    mOffset = offset;
    Rebuild();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    mMaterial = material;
    // Surface values can change in place, so no rebuild is needed, but contacts that already exist
    // keep their old mix in Box2D.
    for (b2Fixture* f : mFixtures) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
        f->SetRestitutionThreshold(material.restitutionThreshold);
    }
}

void Collider2D::SetDensity(float density) {
    mDensity = density;
    Rebuild();
}

void Collider2D::Awake() {
    // Until this is set, Attach and Rebuild return at once, so properties set before Awake are
    // only stored.
    mPhysics = &Physics2D::Of(*scene());
    mLayer = gameObject()->layer();
    mPhysics->AddCollider(this);
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() {
    DestroyFixtures();
    // The static body is kept but switched off, and Attach switches it on again.
    if (mOwnLink.body) mOwnLink.body->SetEnabled(false);
}

void Collider2D::OnDestroy() {
    // Fixtures go first, while mBody is still valid, and the link is removed before the body it
    // points to is destroyed.
    DestroyFixtures();
    if (mAttached) std::erase(mAttached->mColliders, this);
    mAttached = nullptr;
    if (mOwnLink.body) {
        mPhysics->RemoveLink(&mOwnLink);
        mPhysics->World().DestroyBody(mOwnLink.body);
        mOwnLink.body = nullptr;
    }
    mBody = nullptr;
    mPhysics->RemoveCollider(this);
}

void Collider2D::OnRecycle() {
    OnDestroy();
    mWarned = false;
}

void Collider2D::OnReuse() { Awake(); }

void Collider2D::Rebuild() {
    // While disabled, a change is only stored; enabling runs Attach, which builds with the new
    // values.
    if (!mPhysics || !isActiveAndEnabled() || !mBody) return;
    BuildFixtures();
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
            // A rigidbody without a body, or one no longer alive, is passed over and the search
            // continues upward.
            if (rb && rb->body() && rb->Token().Alive()) return rb;
        }
    }
    return nullptr;
}

bool Collider2D::OnNonDynamicBody() const { return mBody && mBody->GetType() != b2_dynamicBody; }

void Collider2D::Attach() {
    if (!mPhysics || !isActiveAndEnabled()) return;
    // Must precede any change of mBody, because the fixtures have to be destroyed through the body
    // that holds them.
    DestroyFixtures();
    Rigidbody2D* rb = FindRigidbody();
    if (mAttached && mAttached != rb) std::erase(mAttached->mColliders, this);
    if (rb) {
        if (mOwnLink.body) {
            mPhysics->RemoveLink(&mOwnLink);
            mPhysics->World().DestroyBody(mOwnLink.body);
            mOwnLink.body = nullptr;
        }
        // Disabling keeps mAttached, so enabling again under the same rigidbody must not list this
        // collider twice.
        if (mAttached != rb) rb->mColliders.push_back(this);
        mAttached = rb;
        mBody = rb->body();
        mChildOfBody = rb->gameObject() != gameObject();
    } else {
        mAttached = nullptr;
        mChildOfBody = false;
        if (!mOwnLink.body) {
            b2BodyDef def;
            def.type = b2_staticBody;
            mOwnLink = BodyLink{};
            mOwnLink.body = mPhysics->World().CreateBody(&def);
            mOwnLink.transform = transform();
            mOwnLink.collider = this;
            mPhysics->AddLink(&mOwnLink);
        }
        mOwnLink.body->SetEnabled(true);
        // Comes before BuildFixtures, which reads the body's pose through ToBody.
        mPhysics->SyncLinkNow(mOwnLink);
        mBody = mOwnLink.body;
    }
    BuildFixtures();
}

Affine2 Collider2D::ToBody() const {
    const b2Transform& xf = mBody->GetTransform();
    // Body frame: translation and rotation only; every scale stays in the shape.
    const Affine2 body{xf.q.c, xf.q.s, -xf.q.s, xf.q.c, xf.p.x, xf.p.y};
    // With the body and the object both at (3,2), unrotated, and a world scale of 0.01, the
    // translations cancel and only the scale remains, so a 100 x 100 brick becomes 1 x 1.
    return body.Inverse() * transform()->LocalToWorld();
}

void Collider2D::BuildFixtures() {
    assert(!mPhysics->World().IsLocked());
    DestroyFixtures();
    if (!mBody) return;
    // Read again on each build, since the collision filter of the new fixtures is taken from it.
    mLayer = gameObject()->layer();
    ShapeBuilder builder(*this);
    builder.mToBody = ToBody();
    mBuiltToBody = builder.mToBody;
    // Scaled to nothing (an object that pops in from scale 0): no shape until it grows, and no fault.
    const Vector3 scale = transform()->lossyScale();
    if (scale.x == 0 || scale.y == 0) return;
    BuildShapes(builder);
    // Box2D leaves a dynamic body made only of zero-density shapes without mass (it then passes
    // through static shapes); recomputing the mass gives it the default of 1.
    if (mBody->GetType() == b2_dynamicBody && mDensity <= 0) mBody->ResetMassData();
    if (builder.mSkipped && !mWarned) {
        mWarned = true;
        Debug::LogWarning("collider on '" + gameObject()->name() + "' has a degenerate shape; it was left out");
    }
    if (OnNonDynamicBody()) mPhysics->MarkStaticDirty();
}

void Collider2D::DestroyFixtures() {
    if (mFixtures.empty()) return;
    assert(!mPhysics->World().IsLocked());
    if (OnNonDynamicBody()) mPhysics->MarkStaticDirty();
    for (b2Fixture* f : mFixtures) mBody->DestroyFixture(f);
    mFixtures.clear();
}

// Drops the pointers without going through DestroyFixtures, which would call into a body that is
// going away.
void Collider2D::BodyLost() {
    // Box2D frees the fixtures with their body.
    mFixtures.clear();
    mBody = nullptr;
    mAttached = nullptr;
    mPhysics->QueueReattach(this);
}

void Collider2D::ShapeBuilder::Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = mOwner.mMaterial.friction;
    def.restitution = mOwner.mMaterial.bounciness;
    def.restitutionThreshold = mOwner.mMaterial.restitutionThreshold;
    def.density = mOwner.mDensity;
    def.isSensor = mOwner.mIsTrigger;
    def.filter = mOwner.mPhysics->FilterFor(mOwner.mLayer);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&mOwner);
    // CreateFixture clones the shape, so callers can pass one from their stack.
    mOwner.mFixtures.push_back(mOwner.mBody->CreateFixture(&def));
}

void Collider2D::ShapeBuilder::AddCircle(Vector2 center, float radius) {
    const Affine2& m = mToBody;
    // The lengths of the two transformed axes are the scale factors. A Box2D circle cannot become
    // an ellipse, so the larger applies: radius 0.5 scaled by 2 and 3 gives 1.5.
    const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const Vector2 c = m.Apply(center);
    const float r = radius * scale;
    if (!Finite(c) || !std::isfinite(r) || r <= 1e-6f) {
        mSkipped = true;
        return;
    }
    b2CircleShape shape;
    shape.m_p.Set(c.x, c.y);
    shape.m_radius = r;
    Add(shape);
}

void Collider2D::ShapeBuilder::AddConvex(const Vector2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) {
        mSkipped = true;
        return;
    }
    b2Vec2 in[b2_maxPolygonVertices], hull[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) {
        const Vector2 p = mToBody.Apply(points[i]);
        if (!Finite(p)) {
            mSkipped = true;
            return;
        }
        in[i].Set(p.x, p.y);
    }
    // The hull is taken after the transform because a mirroring scale reverses the winding, and
    // the walk restores it.
    const int n = ConvexHull(in, count, hull);
    if (n == 0) {
        mSkipped = true;
        return;
    }
    b2PolygonShape shape;
    shape.Set(hull, n);
    Add(shape);
}

void Collider2D::ShapeBuilder::AddEdge(Vector2 a, Vector2 b) {
    const Vector2 pa = mToBody.Apply(a), pb = mToBody.Apply(b);
    // An edge shorter than Box2D's slop is too short to collide reliably, so it counts as
    // degenerate.
    if (!Finite(pa) || !Finite(pb) || Vector2::Distance(pa, pb) < b2_linearSlop) {
        mSkipped = true;
        return;
    }
    b2EdgeShape shape;
    shape.SetTwoSided({pa.x, pa.y}, {pb.x, pb.y});
    Add(shape);
}

}  // namespace engine
