// The base of every 2D collider: a shape in its object's local units (scaled with the object's lossy
// scale; scaled to nothing it has no shape until it grows), an offset, a surface material and the
// trigger flag. A collider attaches to the Rigidbody2D on its object or nearest parent; without one
// it gets a static body of its own that follows its object when the object or a parent moves.
// Triggers are not swept: keep trigger shapes thicker than the distance the fastest ball covers in
// one tick (0.3 units at 15 units per second). Box2D rounds boxes and polygons by 0.01 units, so two
// of them closer than 0.02 units (2 canvas units) touch.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return mIsTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return mOffset; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& material() const { return mMaterial; }
    void SetMaterial(const PhysicsMaterial2D& material);
    float density() const { return mDensity; }
    void SetDensity(float density);

    Rigidbody2D* attachedRigidbody() const { return mAttached; }
    // Box2D fixtures currently built for this collider (0 while disabled or degenerate).
    int shapeCount() const { return static_cast<int>(mFixtures.size()); }
    b2Body* body() const { return mBody; }

    static Collider2D* FromFixture(const b2Fixture* fixture);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A kept collider leaves the physics as a destroyed one does and joins it again as a new one.
    void OnRecycle() override;
    void OnReuse() override;

protected:
    Collider2D() = default;

    // Receives the shapes of a collider in its object's local units and builds them on the body.
    class ShapeBuilder {
    public:
        void AddCircle(Vector2 center, float radius);
        // A convex outline of 3 to 8 points; degenerate outlines are skipped.
        void AddConvex(const Vector2* points, int count);
        void AddEdge(Vector2 a, Vector2 b);

    private:
        friend class Collider2D;
        explicit ShapeBuilder(Collider2D& owner) : mOwner(owner) {}
        void Add(const b2Shape& shape);
        Collider2D& mOwner;
        Affine2 mToBody;
        bool mSkipped = false;
    };

    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    // Rebuilds the shapes after a property change.
    void Rebuild();

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    Rigidbody2D* FindRigidbody() const;
    void Attach();         // chooses the body and builds the shapes
    void BuildFixtures();  // on mBody, from the current poses
    void DestroyFixtures();
    void BodyLost();         // the rigidbody's Box2D body goes away
    Affine2 ToBody() const;  // object-local units -> body frame
    bool OnNonDynamicBody() const;

    Physics2D* mPhysics = nullptr;
    Rigidbody2D* mAttached = nullptr;
    b2Body* mBody = nullptr;
    BodyLink mOwnLink;  // its own static body, when no rigidbody carries it
    std::vector<b2Fixture*> mFixtures;
    Affine2 mBuiltToBody;  // for colliders on a child of their body's object
    PhysicsMaterial2D mMaterial;
    Vector2 mOffset;
    float mDensity = 1;
    int mLayer = 0;
    int mListIndex = -1;
    bool mIsTrigger = false;
    bool mChildOfBody = false;  // on a child object of its rigidbody: watch the relative pose
    bool mReattachQueued = false;
    bool mWarned = false;
};

}  // namespace engine
