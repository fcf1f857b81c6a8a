// The 2D physics of a scene: one Box2D world (no gravity unless set), stepped every fixed tick, with a
// 32-layer collision matrix, carried by Box2D's own category and mask bits where they reach. Bodies
// follow their objects (moved objects are written into their bodies before the step, dynamic bodies
// are read back after it). Contacts gathered during the step are delivered after it: collision-enter
// once per touching pair, trigger-enter for every sensor pair whose layers meet, whatever the body
// types (static pairs come from an overlap query of our own).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;
struct b2Filter;

namespace engine {

class Scene;
class Collider2D;
class Rigidbody2D;
struct BodyLink;

// What a ray met first: where, the surface's normal there, how far along the ray, and whose shape.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    Collider2D* collider = nullptr;
};

class Physics2D final : public EngineSystem {
public:
    static constexpr int kLayerCount = 32;

    Physics2D();
    ~Physics2D() override;

    // The scene's physics, created on first use.
    static Physics2D& Of(Scene& scene);

    int Order() const override { return 0; }
    void FixedStep(float dt) override;

    // One tick: sync moved objects into bodies, step, write bodies back, deliver contacts.
    void Simulate(float dt);

    Vector2 gravity() const;
    void SetGravity(Vector2 g);

    // The layer collision matrix (symmetric). Everything collides with everything by default.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const { return (mLayerMask[layerA & 31] >> (layerB & 31)) & 1u; }

    int velocityIterations = 8;
    int positionIterations = 3;

    // The first shape of a collider on one of the layers of layerMask (bit n for layer n) that the
    // ray from origin along direction meets within distance; triggers are passed through. The
    // shapes stand where the last tick put them. Allocates nothing.
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance,
                                        std::uint32_t layerMask) const;

    // Box2D's filter data for a fixture on `layer`. Its 16 category and mask bits carry the matrix
    // for layers 0-15, which Box2D's own filter tests pair by pair; a fixture on a higher layer
    // makes the world ask the matrix for every pair from then on.
    b2Filter FilterFor(int layer);

    b2World& World() { return *mWorld; }
    std::size_t BodyCount() const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    class ContactListener;
    class ContactFilter;

    struct ContactEvent {
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        int pointCount;
        float normalX, normalY;  // from a towards b
        float points[4];
        float separations[2];
        float velAX, velAY, velBX, velBY;
    };
    struct ColliderPair {
        Collider2D* a;
        Collider2D* b;
        bool operator==(const ColliderPair&) const = default;
        bool operator<(const ColliderPair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };

    // Registration from the components.
    void AddLink(BodyLink* link);
    void RemoveLink(BodyLink* link);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void QueueReattach(Collider2D* collider);
    void MarkStaticDirty() { mStaticDirty = true; }
    void SyncLinkNow(BodyLink& link);

    void ProcessReattach();
    void SyncBeforeStep();
    void WriteBackAfterStep();
    void QueryStaticTriggers();
    void Deliver();
    void OnBeginContact(b2Contact* contact);

    std::unique_ptr<b2World> mWorld;
    std::unique_ptr<ContactListener> mListener;
    std::unique_ptr<ContactFilter> mFilter;  // installed once a fixture is past the bits' layers
    bool mFilterInstalled = false;
    std::uint32_t mLayerMask[kLayerCount];
    std::vector<BodyLink*> mLinks;
    std::vector<Collider2D*> mColliders;
    std::vector<Collider2D*> mReattach;
    std::vector<ContactEvent> mEvents;
    std::vector<ContactEvent> mDelivering;
    std::vector<ColliderPair> mStaticPairs;  // sensor pairs of non-dynamic bodies now overlapping
    std::vector<ColliderPair> mStaticPairsNew;
    bool mStaticDirty = true;
};

}  // namespace engine
