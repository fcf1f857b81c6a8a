// Position, rotation about z (degrees) and scale of an object, and its place in the hierarchy.
// The rect part (anchors, pivot, anchored position, size) serves the UI and the board: for a rect
// transform the local position follows from the parent's rect, the anchors and the anchored position,
// so children keep their anchoring when the parent changes size. Setting one world coordinate keeps
// the others.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const;
    static Affine2 TRS(Vector2 t, float degrees, Vector2 s);
};

class Transform final : public Component {
public:
    Transform() = default;

    // Hierarchy.
    Transform* parent() const { return mParent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return mChildren; }
    int childCount() const { return static_cast<int>(mChildren.size()); }
    Transform* GetChild(int index) const { return mChildren.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by name or by a path of names ("Panel/Title").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    // Local space.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    void SetLocalPositionX(float x);
    void SetLocalPositionY(float y);
    float localRotation() const { return mLocalRotation; }  // degrees about z
    void SetLocalRotation(float degrees) { mLocalRotation = degrees; }
    Vector3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s) { mLocalScale = s; }

    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    void SetPositionX(float x);
    void SetPositionY(float y);
    float rotation() const;  // world degrees about z
    void SetRotation(float degrees);
    Vector3 lossyScale() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }
    Vector2 TransformVector(Vector2 v) const { return LocalToWorld().ApplyVector(v); }

    // Rect part. A transform becomes a rect transform when any rect member is set (or MakeRect).
    bool isRect() const { return mIsRect; }
    void MakeRect();
    Vector2 anchorMin() const { return mAnchorMin; }
    Vector2 anchorMax() const { return mAnchorMax; }
    Vector2 pivot() const { return mPivot; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return mSizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // The rect in this transform's own local space (x, y = lower-left corner relative to the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets the size along x (axis 0) or y (axis 1) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The four world corners, lower-left first, counter-clockwise.
    void GetWorldCorners(Vector2 out[4]) const;

private:
    friend class GameObject;
    friend class Scene;
    Vector2 AnchorReference() const;  // where the anchored position is measured from, in parent space
    Vector2 ParentSize() const;
    Rect ParentRect() const;
    void UpdateActiveInHierarchy();

    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    Vector3 mLocalPosition;  // for a rect transform: x, y hold the anchored position
    float mLocalRotation = 0;
    Vector3 mLocalScale{1, 1, 1};
    bool mIsRect = false;
    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mSizeDelta{100, 100};
};

}  // namespace engine
