/*
 * Computes where an object stands from its own stored values and its chain of parents. Nothing
 * derived is cached: world reads climb the parents at call time, so a change to a parent shows in
 * its children at once. World setters convert back into the parent's space and store only local
 * values. For a rect transform the stored x and y are an offset from an anchor point, which
 * localPosition and SetLocalPosition translate, so the world code need not tell the two kinds
 * apart.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // A map flattened by a zero scale has no inverse; only its translation is undone, which avoids
    // dividing by zero.
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::TRS(Vector2 t, float degrees, Vector2 s) {
    const float r = degrees * Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    // Scales first, then rotates, then moves. With 90 degrees and scale (2, 2), the point (1, 0)
    // lands at (0, 2) plus t.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    assert(parent != this);
    if (parent == mParent) return;
    // A cycle would make every walk up the parents endless.
    assert(!parent || !parent->IsChildOf(this));
    // The world pose must be read before the link changes, as both getters go through mParent.
    // Scale is not preserved: the local scale stays, so the world scale may change.
    const Vector3 world = position();
    const float worldRot = rotation();
    if (mParent) std::erase(mParent->mChildren, this);
    mParent = parent;
    if (mParent) mParent->mChildren.push_back(this);
    gameObject()->scene()->OnParentChanged(gameObject());
    if (worldPositionStays) {
        SetPosition(world);
        SetRotation(worldRot);
    }
    UpdateActiveInHierarchy();
}

void Transform::UpdateActiveInHierarchy() { gameObject()->scene()->RefreshActive(gameObject()); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->mParent) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!mParent) return gameObject()->scene()->RootSiblingIndex(gameObject());
    auto it = std::find(mParent->mChildren.begin(), mParent->mChildren.end(), this);
    return static_cast<int>(it - mParent->mChildren.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!mParent) {
        gameObject()->scene()->SetRootSiblingIndex(gameObject(), index);
        return;
    }
    auto& list = mParent->mChildren;
    // Removal comes first, so the index counts among the other siblings: moving A to 2 in A, B, C
    // leaves B, C, then gives B, C, A. The clamp turns a huge index into the last place.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : mChildren) {
        if (child->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so when the rest of the path fails under one, the next is
        // tried. A name without a slash matches direct children only.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Rect Transform::ParentRect() const {
    if (mParent && mParent->mIsRect) return mParent->rect();
    return {};
}

Vector2 Transform::ParentSize() const { return ParentRect().size(); }

Vector2 Transform::AnchorReference() const {
    const Rect pr = ParentRect();
    // Between split anchors the pivot picks the point. In a 200 x 100 parent with a centred pivot,
    // both anchors at (1, 1) give (100, 50).
    const Vector2 anchor = mAnchorMin + Vector2::Scale(mAnchorMax - mAnchorMin, mPivot);
    return pr.min() + Vector2::Scale(anchor, pr.size());
}

Vector3 Transform::localPosition() const {
    if (!mIsRect) return mLocalPosition;
    const Vector2 p = AnchorReference() + Vector2{mLocalPosition.x, mLocalPosition.y};
    return {p.x, p.y, mLocalPosition.z};
}

void Transform::SetLocalPosition(Vector3 p) {
    if (!mIsRect) {
        mLocalPosition = p;
        return;
    }
    const Vector2 ref = AnchorReference();
    mLocalPosition = {p.x - ref.x, p.y - ref.y, p.z};
}

void Transform::SetLocalPositionX(float x) {
    Vector3 p = localPosition();
    p.x = x;
    SetLocalPosition(p);
}

void Transform::SetLocalPositionY(float y) {
    Vector3 p = localPosition();
    p.y = y;
    SetLocalPosition(p);
}

Affine2 Transform::LocalToWorld() const {
    const Vector3 lp = localPosition();
    Affine2 local = Affine2::TRS({lp.x, lp.y}, mLocalRotation, {mLocalScale.x, mLocalScale.y});
    // The local map applies first, then the parent's.
    return mParent ? mParent->LocalToWorld() * local : local;
}

Vector3 Transform::position() const {
    const Vector3 lp = localPosition();
    float z = lp.z;
    // Depth is a plain sum along the chain, untouched by scale or rotation; SetPosition subtracts
    // the same sum.
    for (const Transform* t = mParent; t; t = t->mParent) z += t->mLocalPosition.z;
    if (!mParent) return lp;
    const Vector2 w = mParent->LocalToWorld().Apply({lp.x, lp.y});
    return {w.x, w.y, z};
}

void Transform::SetPosition(Vector3 p) {
    float parentZ = 0;
    for (const Transform* t = mParent; t; t = t->mParent) parentZ += t->mLocalPosition.z;
    const Vector2 local = mParent ? mParent->WorldToLocal().Apply({p.x, p.y}) : Vector2{p.x, p.y};
    SetLocalPosition({local.x, local.y, p.z - parentZ});
}

void Transform::SetPositionX(float x) {
    Vector3 p = position();
    p.x = x;
    SetPosition(p);
}

void Transform::SetPositionY(float y) {
    Vector3 p = position();
    p.y = y;
    SetPosition(p);
}

float Transform::rotation() const { return mParent ? mParent->rotation() + mLocalRotation : mLocalRotation; }

void Transform::SetRotation(float degrees) { mLocalRotation = mParent ? degrees - mParent->rotation() : degrees; }

// Multiplies axis by axis and ignores rotation, so below a rotated parent with uneven scale it is
// not the exact world scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = mLocalScale;
    for (const Transform* t = mParent; t; t = t->mParent) {
        s.x *= t->mLocalScale.x;
        s.y *= t->mLocalScale.y;
        s.z *= t->mLocalScale.z;
    }
    return s;
}

void Transform::MakeRect() {
    if (mIsRect) return;
    // Keep the object where it stands: re-express its local position as an anchored position.
    const Vector3 lp = mLocalPosition;
    // The flag must be set first, because SetLocalPosition branches on it. If the anchor point is
    // (100, 50), a local (120, 60) is stored as (20, 10).
    mIsRect = true;
    SetLocalPosition(lp);
}

Vector2 Transform::anchoredPosition() const { return {mLocalPosition.x, mLocalPosition.y}; }

void Transform::SetAnchorMin(Vector2 v) {
    MakeRect();
    mAnchorMin = v;
}

void Transform::SetAnchorMax(Vector2 v) {
    MakeRect();
    mAnchorMax = v;
}

void Transform::SetAnchors(Vector2 min, Vector2 max) {
    MakeRect();
    mAnchorMin = min;
    mAnchorMax = max;
}

void Transform::SetPivot(Vector2 v) {
    MakeRect();
    mPivot = v;
}

void Transform::SetAnchoredPosition(Vector2 v) {
    MakeRect();
    mLocalPosition.x = v.x;
    mLocalPosition.y = v.y;
}

void Transform::SetSizeDelta(Vector2 v) {
    MakeRect();
    mSizeDelta = v;
}

Rect Transform::rect() const {
    if (!mIsRect) return {};
    // The size delta adds to the span between the anchors: a 200-wide parent, anchors 0 to 1 and
    // delta -20 give width 180, and a pivot of 0.5 puts x at -90.
    const Vector2 size = mSizeDelta + Vector2::Scale(mAnchorMax - mAnchorMin, ParentSize());
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
    MakeRect();
    const Vector2 parentSize = ParentSize();
    if (axis == 0) {
        // Solves the size formula of rect() for the delta: 150 wanted across a full 200 span
        // stores -50.
        mSizeDelta.x = size - (mAnchorMax.x - mAnchorMin.x) * parentSize.x;
    } else {
        mSizeDelta.y = size - (mAnchorMax.y - mAnchorMin.y) * parentSize.y;
    }
}

void Transform::GetWorldCorners(Vector2 out[4]) const {
    const Rect r = rect();
    const Affine2 m = LocalToWorld();
    // The order is that of the local rect, so a negative scale on one axis makes the world order
    // clockwise.
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x + r.width, r.y});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x, r.y + r.height});
}

}  // namespace engine
