/*
 * Keeps Box2D bodies and engine transforms in step and turns touches into component callbacks. A
 * tick runs through Simulate: changed transforms go into their bodies, Box2D steps, moved bodies
 * go back into their transforms, and queued events are sent last. Contacts reported by Box2D and
 * sensor overlaps found by QueryStaticTriggers meet in one queue, mEvents, which Deliver empties.
 * BodyLink remembers the last pose exchanged in either direction, so both sync passes can skip
 * what did not move. Whatever may change overlaps between non-dynamic bodies sets mStaticDirty,
 * and the overlap query runs only then.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Exact comparison on purpose: an untouched pose gives the same bits again, while a tolerance
// would let small moves go unnoticed.
bool Same(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// World pose of a parent transform, computed once per pass for all the bodies under it.
struct ParentPose {
    // Null marks an empty slot, so a lookup for a real parent cannot match it by accident.
    const Transform* key = nullptr;
    Affine2 world;
    Affine2 inverse;
    float rotation = 0;
    Vector2 lossy{1, 1};
};

// Box2D grows its broad phase's pair and move buffers as a step finds more overlapping pairs than
// ever before, so a volley that bunches up now and then allocates in the middle of play. A fresh
// world has them grown up front: two overlapping proxies, one queried again and again, fill both
// buffers in one pass. Only an empty tree may be used: its nodes are given back in the reverse order
// they were taken, so the next proxies get the same ids, and so the same pairs and contact order, as
// in a world that never held these two.
constexpr int kBroadPhaseReserve = 4096;

void ReserveBroadPhase(b2World& world) {
    struct IgnorePairs {
        void AddPair(void*, void*) {}
    };
    // The world itself is not const; it only hands its contact manager out that way.
    b2BroadPhase& broadPhase = const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
    assert(broadPhase.GetProxyCount() == 0);
    const b2AABB box{b2Vec2(0, 0), b2Vec2(1, 1)};
    const int32 first = broadPhase.CreateProxy(box, nullptr);
    const int32 second = broadPhase.CreateProxy(box, nullptr);
    // Each touch puts the proxy into the move buffer once more, and UpdatePairs queries the tree
    // for each entry, so the overlap with first is found thousands of times. The buffers keep
    // their grown capacity when they are emptied.
    for (int i = 0; i < kBroadPhaseReserve; ++i) broadPhase.TouchProxy(second);
    // The pairs are dropped here because both proxies carry null user data, which the world's own
    // contact manager would take for fixture proxies.
    IgnorePairs ignore;
    broadPhase.UpdatePairs(&ignore);
    broadPhase.DestroyProxy(second);
    broadPhase.DestroyProxy(first);
}

// A small direct-mapped cache: each transform has exactly one slot, and a second parent that falls
// on the same slot replaces the first. It does not notice a transform that changes after it was
// cached, so an instance lives for a single pass. A returned reference holds its pose only until a
// Get for another parent reuses the slot.
class ParentCache {
public:
    const ParentPose& Get(const Transform* parent) {
        // mRoot is never written, so a body without a parent gets ParentPose's default values.
        if (!parent) return mRoot;
        ParentPose& slot = Slot(parent);
        if (slot.key != parent) {
            slot.key = parent;
            slot.world = parent->LocalToWorld();
            slot.inverse = slot.world.Inverse();
            slot.rotation = parent->rotation();
            const Vector3 s = parent->lossyScale();
            slot.lossy = {s.x, s.y};
        }
        return slot;
    }
    // A body written back may itself be the parent of another body.
    void Forget(const Transform* t) {
        ParentPose& slot = Slot(t);
        if (slot.key == t) slot.key = nullptr;
    }

private:
    // The shift drops low address bits that tend to be alike between heap objects; the mask needs
    // kSlots to be a power of two. Address 0x1230 gives 0x123 & 15 = slot 3, and 0x1330 lands on
    // slot 3 as well, which costs a recomputation but no wrong result, because Get compares the
    // key.
    ParentPose& Slot(const Transform* t) { return mSlots[(reinterpret_cast<std::uintptr_t>(t) >> 4) & (kSlots - 1)]; }
    static constexpr int kSlots = 16;
    ParentPose mSlots[kSlots];
    ParentPose mRoot;
};

// Tells whether the link still matches its transform. The parent pointer is compared besides the
// parent's pose, since a move to another parent with an equal pose must still be noticed: the
// collider may then belong to another body.
bool Unchanged(const BodyLink& link, const ParentPose& pose) {
    const Transform* t = link.transform;
    return link.synced && t->parent() == link.parent && Same(pose.world, link.parentWorld) &&
           t->localRotation() == link.localRotation && t->localScale() == link.localScale &&
           t->localPosition() == link.localPosition;
}

// Writes the transform's world pose into the body and records everything Unchanged compares later.
// It calls SetTransform, which Box2D does not allow while the world is stepping. The angle is the
// sum of the parent's and the local rotation, converted to radians: 30 + 15 degrees become about
// 0.785.
void SyncLink(BodyLink& link, const ParentPose& pose) {
    const Transform* t = link.transform;
    link.parent = t->parent();
    link.parentWorld = pose.world;
    link.localPosition = t->localPosition();
    link.localRotation = t->localRotation();
    link.localScale = t->localScale();
    const Affine2 w = pose.world * Affine2::TRS({link.localPosition.x, link.localPosition.y}, link.localRotation,
                                                {link.localScale.x, link.localScale.y});
    const float angle = (pose.rotation + link.localRotation) * Deg2Rad;
    link.body->SetTransform({w.tx, w.ty}, angle);
    // The exact values handed to the body. WriteBackAfterStep compares against them to see whether
    // the step moved it.
    link.bodyX = w.tx;
    link.bodyY = w.ty;
    link.bodyAngle = angle;
    link.lossyScale = {pose.lossy.x * link.localScale.x, pose.lossy.y * link.localScale.y};
    link.synced = true;
}

}  // namespace

// Box2D calls this from inside the step, while the world is locked, so the contact is only
// recorded there and callbacks wait for Deliver.
class Physics2D::ContactListener final : public b2ContactListener {
public:
    explicit ContactListener(Physics2D& physics) : mPhysics(physics) {}
    void BeginContact(b2Contact* contact) override { mPhysics.OnBeginContact(contact); }

private:
    Physics2D& mPhysics;
};

// Replaces Box2D's own test of category and mask bits once FilterFor installs it. It reads the
// mLayer stored in the collider, which SyncBeforeStep brings up to date before the step.
class Physics2D::ContactFilter final : public b2ContactFilter {
public:
    explicit ContactFilter(Physics2D& physics) : mPhysics(physics) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return mPhysics.LayersCollide(Collider2D::FromFixture(a)->mLayer, Collider2D::FromFixture(b)->mLayer);
    }

private:
    Physics2D& mPhysics;
};

Physics2D::Physics2D()
    : mWorld(std::make_unique<b2World>(b2Vec2(0, 0))),
      mListener(std::make_unique<ContactListener>(*this)),
      mFilter(std::make_unique<ContactFilter>(*this)) {
    // All bits set: each layer starts out colliding with all 32.
    std::fill(std::begin(mLayerMask), std::end(mLayerMask), ~0u);
    // Must come before the first fixture exists, as the reservation works only on an empty broad
    // phase.
    ReserveBroadPhase(*mWorld);
    mWorld->SetContactListener(mListener.get());
    mEvents.reserve(256);
    mDelivering.reserve(256);
}

// Defined here, where b2World and the two nested classes are complete types, which their
// unique_ptr members need for deletion.
Physics2D::~Physics2D() = default;

Physics2D& Physics2D::Of(Scene& scene) { return scene.GetOrAddSystem<Physics2D>(); }

Vector2 Physics2D::gravity() const {
    const b2Vec2 g = mWorld->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 g) { mWorld->SetGravity({g.x, g.y}); }

// Normalizes the direction, so distance is in world units whatever the direction's length. With
// direction (0, 3) and distance 10 the ray ends 10 units above the origin, and a hit at fraction
// 0.25 is returned with distance 2.5.
std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               std::uint32_t layerMask) const {
    const float length = direction.Magnitude();
    // A zero direction cannot be normalized, and a ray without length has nothing to cross.
    if (length <= 0 || distance <= 0) return std::nullopt;
    const Vector2 unit = direction / length;
    // Box2D reports the shapes along the ray in no order; clipping the ray at each hit keeps the nearest.
    struct Nearest final : b2RayCastCallback {
        std::uint32_t mask = 0;
        std::optional<RaycastHit2D> hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            // Returning -1 tells Box2D to ignore this fixture and go on with the ray unclipped.
            if (fixture->IsSensor()) return -1;
            Collider2D* collider = Collider2D::FromFixture(fixture);
            if (!collider || !((mask >> (collider->gameObject()->layer() & 31)) & 1u)) return -1;
            hit = RaycastHit2D{{point.x, point.y}, {normal.x, normal.y}, fraction, collider};
            // Clips the ray here, so a later report can only be nearer and may overwrite hit.
            return fraction;
        }
    } nearest;
    nearest.mask = layerMask;
    const Vector2 end = origin + unit * distance;
    mWorld->RayCast(&nearest, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    // Until here the field holds Box2D's fraction of the ray, 0 to 1.
    if (nearest.hit) nearest.hit->distance *= distance;
    return nearest.hit;
}

std::size_t Physics2D::BodyCount() const { return static_cast<std::size_t>(mWorld->GetBodyCount()); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    assert(layerA >= 0 && layerA < kLayerCount && layerB >= 0 && layerB < kLayerCount);
    const std::uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    // The pair collides exactly when it is not ignored, so unequal values mean the matrix already
    // says what is asked, and the refiltering below is spared.
    if (LayersCollide(layerA, layerB) != ignore) return;  // no change
    if (ignore) {
        // Both rows change together: LayersCollide reads only the first layer's row, and Box2D's
        // bit test wants both masks to agree. Ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in
        // row 5.
        mLayerMask[layerA] &= ~bitB;
        mLayerMask[layerB] &= ~bitA;
    } else {
        mLayerMask[layerA] |= bitB;
        mLayerMask[layerB] |= bitA;
    }
    // Existing contacts are filtered again at the next step.
    for (Collider2D* c : mColliders) {
        if (c->mLayer == layerA || c->mLayer == layerB) {
            const b2Filter filter = FilterFor(c->mLayer);
            for (b2Fixture* f : c->mFixtures) f->SetFilterData(filter);
        }
    }
    // Pairs of non-dynamic bodies never become Box2D contacts, so refiltering does not reach them;
    // the overlap query has to run again.
    mStaticDirty = true;
}

// Layer 5 gets category bit 0x20 and the low 16 bits of its matrix row as mask. Rows lose their
// upper 16 bits here without harm: the first fixture on a layer from 16 up installs mFilter, which
// ignores these bits. Such a fixture keeps Box2D's default filter values. The filter is not taken
// out again once installed.
b2Filter Physics2D::FilterFor(int layer) {
    constexpr int kBitLayers = 16;  // the width of Box2D's category and mask bits
    layer &= kLayerCount - 1;
    b2Filter filter;
    if (layer < kBitLayers) {
        filter.categoryBits = static_cast<uint16>(1u << layer);
        filter.maskBits = static_cast<uint16>(mLayerMask[layer]);
    } else if (!mFilterInstalled) {
        mWorld->SetContactFilter(mFilter.get());
        mFilterInstalled = true;
    }
    return filter;
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersCollide(layerA, layerB); }

void Physics2D::AddLink(BodyLink* link) {
    link->listIndex = static_cast<int>(mLinks.size());
    mLinks.push_back(link);
}

// Constant-time removal: the last link moves into the gap and takes over its index, so the list's
// order is not stable. When the link is itself the last one, it is first assigned to its own
// place, which is why its index is set to -1 only at the end. That -1 makes a second removal a
// no-op.
void Physics2D::RemoveLink(BodyLink* link) {
    const int i = link->listIndex;
    if (i < 0) return;
    assert(mLinks[static_cast<std::size_t>(i)] == link);
    mLinks[static_cast<std::size_t>(i)] = mLinks.back();
    mLinks[static_cast<std::size_t>(i)]->listIndex = i;
    mLinks.pop_back();
    link->listIndex = -1;
}

void Physics2D::AddCollider(Collider2D* collider) {
    collider->mListIndex = static_cast<int>(mColliders.size());
    mColliders.push_back(collider);
}

// Takes the collider out of each list that holds a raw pointer to it: the registry, the reattach
// queue, the known static pairs and both event lists.
void Physics2D::RemoveCollider(Collider2D* collider) {
    const int i = collider->mListIndex;
    if (i >= 0) {
        mColliders[static_cast<std::size_t>(i)] = mColliders.back();
        mColliders[static_cast<std::size_t>(i)]->mListIndex = i;
        mColliders.pop_back();
        collider->mListIndex = -1;
    }
    if (collider->mReattachQueued) std::erase(mReattach, collider);
    const auto touches = [collider](const ColliderPair& p) { return p.a == collider || p.b == collider; };
    // erase_if keeps the order of what remains, and QueryStaticTriggers needs that: it does a
    // binary search in this list.
    std::erase_if(mStaticPairs, touches);
    // Events still waiting for delivery must not reach a destroyed collider.
    for (auto* list : {&mEvents, &mDelivering}) {
        for (ContactEvent& e : *list) {
            // Entries are blanked, not erased, because a callback may lead here while Deliver is
            // walking mDelivering by index.
            if (e.a == collider || e.b == collider) e.a = e.b = nullptr;
        }
    }
    mStaticDirty = true;
}

void Physics2D::QueueReattach(Collider2D* collider) {
    // The flag keeps a collider from standing in the queue twice, without a search.
    if (collider->mReattachQueued) return;
    collider->mReattachQueued = true;
    mReattach.push_back(collider);
}

void Physics2D::ProcessReattach() {
    while (!mReattach.empty()) {
        Collider2D* c = mReattach.back();
        mReattach.pop_back();
        // Cleared before Attach, so that a collider queued again during the call is accepted and
        // handled by this same loop.
        c->mReattachQueued = false;
        c->Attach();
    }
}

// Syncs one link outside the tick's pass, without asking Unchanged first. The cache is fresh, so
// the parent's pose is read anew.
void Physics2D::SyncLinkNow(BodyLink& link) {
    ParentCache cache;
    SyncLink(link, cache.Get(link.transform->parent()));
}

// Brings bodies, shapes and filters in line with the objects before the step. Attachments queued
// since the last tick go first, so that the passes below work on current bodies; those the passes
// discover are settled at the end, still ahead of the step.
void Physics2D::SyncBeforeStep() {
    ProcessReattach();
    ParentCache cache;
    for (std::size_t i = 0; i < mLinks.size(); ++i) {
        BodyLink& link = *mLinks[i];
        // The link keeps its old snapshot meanwhile, so changes made while the body is disabled
        // are found once it is enabled.
        if (!link.body->IsEnabled()) continue;
        const ParentPose& pose = cache.Get(link.transform->parent());
        if (Unchanged(link, pose)) continue;
        // A collider moved under another parent may now belong to a rigidbody up there.
        if (link.collider && link.transform->parent() != link.parent) QueueReattach(link.collider);
        const Vector2 oldScale = link.lossyScale;
        SyncLink(link, pose);
        if (link.body->GetType() != b2_dynamicBody) mStaticDirty = true;
        // A Box2D transform has position and rotation but no scale, so a new scale can only take
        // effect by building the shapes again. A rigidbody's scale concerns each collider attached
        // to it.
        if (link.lossyScale != oldScale) {
            if (link.rigidbody) {
                for (Collider2D* c : link.rigidbody->mColliders) c->Rebuild();
            } else if (link.collider) {
                link.collider->Rebuild();
            }
        }
    }
    // Second pass, over colliders: a changed layer, or a child moved relative to its body, does
    // not show in the body's own link.
    for (Collider2D* c : mColliders) {
        if (c->mFixtures.empty()) continue;
        const int layer = c->gameObject()->layer();
        if (layer != c->mLayer) {
            c->mLayer = layer;
            const b2Filter filter = FilterFor(layer);
            for (b2Fixture* f : c->mFixtures) f->SetFilterData(filter);
            if (c->OnNonDynamicBody()) mStaticDirty = true;
        }
        if (c->mChildOfBody) {
            if (!c->mAttached || !c->transform()->IsChildOf(c->mAttached->transform())) {
                QueueReattach(c);  // taken away from its body
                // The offset from a body it no longer hangs under means nothing, so the check
                // below is skipped.
                continue;
            }
            const Affine2 now = c->ToBody();
            const Affine2& was = c->mBuiltToBody;
            // Sum of the absolute differences of the six matrix terms. A child shifted by 0.01
            // gives 0.01 and is rebuilt; rounding noise of 0.00001 is not. Small differences leave
            // mBuiltToBody as it is, so slow drift adds up until it passes the limit.
            const float d = std::fabs(now.a - was.a) + std::fabs(now.b - was.b) + std::fabs(now.c - was.c) +
                            std::fabs(now.d - was.d) + std::fabs(now.tx - was.tx) + std::fabs(now.ty - was.ty);
            if (d > 1e-4f) c->Rebuild();  // moved on its body
        }
    }
    ProcessReattach();
}

// Carries the poses of awake rigidbodies, dynamic or kinematic, back into their transforms and
// refreshes the links, so that the next SyncBeforeStep does not mistake these writes for moves
// made by the game.
void Physics2D::WriteBackAfterStep() {
    ParentCache cache;
    for (BodyLink* lp : mLinks) {
        BodyLink& link = *lp;
        b2Body* body = link.body;
        if (!link.rigidbody || body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        const b2Vec2 p = body->GetPosition();
        const float angle = body->GetAngle();
        // Unchanged to the bit since the last exchange: the transform is left untouched.
        if (p.x == link.bodyX && p.y == link.bodyY && angle == link.bodyAngle) continue;
        Transform* t = link.transform;
        const ParentPose& pose = cache.Get(t->parent());
        // From world into the parent's space: under an unrotated, unscaled parent at (10, 0), a
        // body at (12, 3) gets local (2, 3). The z coordinate, unknown to Box2D, comes from the
        // link.
        const Vector2 local = pose.inverse.Apply({p.x, p.y});
        t->SetLocalPosition({local.x, local.y, link.localPosition.z});
        // Written only after a real turn, so that going through radians and back does not disturb
        // the rotation of a body that merely slides.
        if (angle != link.bodyAngle) t->SetLocalRotation(angle * Rad2Deg - pose.rotation);
        cache.Forget(t);
        link.parent = t->parent();
        link.parentWorld = pose.world;
        // Read back from the transform, not taken from the values just computed, because Unchanged
        // compares exactly what the transform returns.
        link.localPosition = t->localPosition();
        link.localRotation = t->localRotation();
        link.bodyX = p.x;
        link.bodyY = p.y;
        link.bodyAngle = angle;
        // A kinematic body can move into or out of a sensor on another non-dynamic body.
        if (body->GetType() == b2_kinematicBody) mStaticDirty = true;
    }
}

// Copies what Deliver will need out of the contact, since the contact may be changed or gone by
// the time callbacks run.
void Physics2D::OnBeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = Collider2D::FromFixture(fa);
    Collider2D* cb = Collider2D::FromFixture(fb);
    if (ca->mFixtures.size() > 1 || cb->mFixtures.size() > 1) {
        // A collider made of several shapes touches once, however many of its shapes touch.
        // Walk the moving body's contacts: a wall's list holds every ball near it.
        b2Body* walk = fa->GetBody()->GetType() == b2_dynamicBody ? fa->GetBody() : fb->GetBody();
        for (b2ContactEdge* e = walk->GetContactList(); e; e = e->next) {
            b2Contact* other = e->contact;
            // This contact already counts as touching when the listener is called, so it must be
            // passed over or it would suppress its own event.
            if (other == contact || !other->IsTouching()) continue;
            Collider2D* oa = Collider2D::FromFixture(other->GetFixtureA());
            Collider2D* ob = Collider2D::FromFixture(other->GetFixtureB());
            // Both orders are tested, because Box2D may hold the two colliders the other way round
            // in another contact.
            if ((oa == ca && ob == cb) || (oa == cb && ob == ca)) return;
        }
    }
    ContactEvent ev{};
    ev.a = ca;
    ev.b = cb;
    ev.trigger = fa->IsSensor() || fb->IsSensor();
    // Sensor contacts have no manifold, so the point, normal and velocity fields stay zero for
    // them.
    if (!ev.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        ev.pointCount = contact->GetManifold()->pointCount;
        ev.normalX = wm.normal.x;
        ev.normalY = wm.normal.y;
        for (int i = 0; i < ev.pointCount && i < 2; ++i) {
            // Points are packed as x, y pairs: the second one lies in points[2] and points[3].
            ev.points[2 * i] = wm.points[i].x;
            ev.points[2 * i + 1] = wm.points[i].y;
            ev.separations[i] = wm.separations[i];
        }
        // Taken now because the solver has not yet answered this contact; after the step only the
        // velocities changed by the bounce would be left.
        const b2Vec2 va = fa->GetBody()->GetLinearVelocity(), vb = fb->GetBody()->GetLinearVelocity();
        ev.velAX = va.x;
        ev.velAY = va.y;
        ev.velBX = vb.x;
        ev.velBY = vb.y;
    }
    mEvents.push_back(ev);
}

// Finds sensor overlaps between non-dynamic bodies, for which Box2D creates no contacts. The
// bounding-box query yields candidates, an exact shape test confirms them, and only pairs missing
// from the previous result become events. A lasting overlap is thus reported once, and again only
// after a run in which the two were apart.
void Physics2D::QueryStaticTriggers() {
    if (!mStaticDirty) return;
    mStaticDirty = false;
    mStaticPairsNew.clear();

    struct Query final : b2QueryCallback {
        Physics2D* physics;
        Collider2D* sensor;
        b2Fixture* fixture;
        std::vector<ColliderPair>* out;
        bool ReportFixture(b2Fixture* g) override {
            Collider2D* other = Collider2D::FromFixture(g);
            b2Body* gb = g->GetBody();
            b2Body* fb = fixture->GetBody();
            // Returning true continues the query. Dynamic bodies are left out because their sensor
            // contacts already arrive through OnBeginContact.
            if (other == sensor || gb == fb || gb->GetType() == b2_dynamicBody) return true;
            if (!physics->LayersCollide(sensor->mLayer, other->mLayer)) return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, g->GetShape(), 0, fb->GetTransform(), gb->GetTransform()))
                return true;
            // Ordered by address, so two sensors that find each other produce the same pair, and
            // unique can drop the second.
            out->push_back(sensor < other ? ColliderPair{sensor, other} : ColliderPair{other, sensor});
            return true;
        }
    } query;
    query.physics = this;
    query.out = &mStaticPairsNew;
    for (Collider2D* c : mColliders) {
        // The fixtures of a disabled body have no broad-phase proxies, so there would be no box to
        // query with.
        if (!c->mIsTrigger || c->mFixtures.empty() || !c->OnNonDynamicBody() || !c->mBody->IsEnabled()) continue;
        query.sensor = c;
        for (b2Fixture* f : c->mFixtures) {
            query.fixture = f;
            mWorld->QueryAABB(&query, f->GetAABB(0));
        }
    }
    // Sorting serves unique here and, after the swap, the binary search of the next run.
    std::sort(mStaticPairsNew.begin(), mStaticPairsNew.end());
    mStaticPairsNew.erase(std::unique(mStaticPairsNew.begin(), mStaticPairsNew.end()), mStaticPairsNew.end());
    for (const ColliderPair& p : mStaticPairsNew) {
        if (std::binary_search(mStaticPairs.begin(), mStaticPairs.end(), p)) continue;
        ContactEvent ev{};
        ev.a = p.a;
        ev.b = p.b;
        ev.trigger = true;
        mEvents.push_back(ev);
    }
    // Pairs that came apart drop out with the old list, whose storage is reused next time.
    mStaticPairs.swap(mStaticPairsNew);
}

namespace {

bool Live(const Collider2D* c) { return c && c->shapeCount() > 0; }

// Sends to every component of the collider's object, and of its body's object when that is another.
template <class Fn>
void SendTo(Collider2D* self, Fn fn) {
    GameObject* first = self->gameObject();
    GameObject* second = self->attachedRigidbody() ? self->attachedRigidbody()->gameObject() : nullptr;
    for (GameObject* go : {first, second == first ? nullptr : second}) {
        if (!go || !go->activeInHierarchy()) continue;
        // The count is fixed before the first call, so components added by a callback do not
        // receive this event; the second bound covers a list that shrinks. The component is
        // fetched by index each time, since a callback may make the vector reallocate.
        const std::size_t n = go->components().size();
        for (std::size_t i = 0; i < n && i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            if (c->Token().Alive()) fn(c);
        }
    }
}

// Builds the view of one side; Deliver calls it twice with the roles swapped. For a self moving at
// (0, -5) against a resting other, relativeVelocity is (0, 5).
Collision2D MakeCollision(Collider2D* self, Collider2D* other, Vector2 normalTowardsSelf, Vector2 selfVel,
                          Vector2 otherVel, int count, const float* points, const float* separations) {
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attachedRigidbody();
    col.otherRigidbody = self->attachedRigidbody();
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.relativeVelocity = otherVel - selfVel;
    // Collision2D has room for two contacts.
    col.contactCount = std::min(count, 2);
    for (int i = 0; i < col.contactCount; ++i) {
        col.contacts[i].point = {points[2 * i], points[2 * i + 1]};
        col.contacts[i].normal = normalTowardsSelf;
        col.contacts[i].separation = separations[i];
    }
    return col;
}

}  // namespace

void Physics2D::Deliver() {
    if (mEvents.empty()) return;
    // mDelivering was left empty by the last call, so the swap gives mEvents an empty list that
    // keeps its capacity. Events queued during callbacks go there and wait for the next delivery.
    mDelivering.swap(mEvents);
    mEvents.clear();
    for (std::size_t i = 0; i < mDelivering.size(); ++i) {
        const ContactEvent ev = mDelivering[i];
        // Skips events whose collider was removed, and so set to null by RemoveCollider, or has no
        // shapes left.
        if (!Live(ev.a) || !Live(ev.b)) continue;
        if (ev.trigger) {
            SendTo(ev.a, [&](Component* c) { c->OnTriggerEnter2D(ev.b); });
            if (!Live(ev.a) || !Live(ev.b)) continue;
            SendTo(ev.b, [&](Component* c) { c->OnTriggerEnter2D(ev.a); });
            continue;
        }
        const Vector2 n{ev.normalX, ev.normalY};  // from a towards b
        const Vector2 va{ev.velAX, ev.velAY}, vb{ev.velBX, ev.velBY};
        // Each side wants the normal pointing at itself. With ball a above floor b, n is (0, -1),
        // so the ball receives (0, 1) and the floor (0, -1).
        const Collision2D forA = MakeCollision(ev.a, ev.b, -n, va, vb, ev.pointCount, ev.points, ev.separations);
        SendTo(ev.a, [&](Component* c) { c->OnCollisionEnter2D(forA); });
        if (!Live(ev.a) || !Live(ev.b)) continue;
        const Collision2D forB = MakeCollision(ev.b, ev.a, n, vb, va, ev.pointCount, ev.points, ev.separations);
        SendTo(ev.b, [&](Component* c) { c->OnCollisionEnter2D(forB); });
    }
    mDelivering.clear();
}

// The order matters. The static query follows the write-back, which can mark it as due when a
// kinematic body moved. Callbacks come last, when the world is unlocked and the transforms already
// hold the new poses.
void Physics2D::Simulate(float dt) {
    SyncBeforeStep();
    mWorld->Step(dt, velocityIterations, positionIterations);
    WriteBackAfterStep();
    QueryStaticTriggers();
    Deliver();
}

void Physics2D::FixedStep(float dt) { Simulate(dt); }

}  // namespace engine
