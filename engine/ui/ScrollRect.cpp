/*
 * Scrolls a content rect inside a view by drag, wheel and inertia. Drags place the content
 * directly, the wheel only adds to mVelocity, and LateUpdate turns that velocity into movement,
 * springs or clamps the content back, and measures the speed of a drag so that it can glide on
 * after release. Limits come from CalculateOffset, which compares the content's and view's bounds
 * in the view's local space. Changes are reported through ReportIfMoved, which compares normalized
 * positions.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

// Softens an overshoot so that it grows ever more slowly and stays below viewSize, keeping its
// sign. In a view of 1000, an overshoot of 100 becomes (1 - 1 / 1.055) * 1000, about 52.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

void ScrollRect::Awake() {
    Transform* view = View();
    view->MakeRect();
    // An existing mask is kept, along with its padding.
    if (!view->gameObject()->GetComponent<RectMask2D>()) view->gameObject()->AddComponent<RectMask2D>();
    if (content) mPrevPosition = content->anchoredPosition();
}

// Ends a drag without invoking onEndDrag; a later EndDrag then returns early because mDragging is
// already false.
void ScrollRect::OnDisable() {
    mDragging = false;
    mVelocity = {};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = View()->rect();
    return {r.min(), r.max()};
}

// The content's box in view space, grown to at least the view's size. With no content it equals
// the view, so nothing counts as hidden.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    if (!content) return ViewBounds();
    Vector2 corners[4];
    content->GetWorldCorners(corners);
    const Transform* view = View();
    Bounds b{view->InverseTransformPoint(corners[0]), view->InverseTransformPoint(corners[0])};
    for (const Vector2& c : corners) {
        const Vector2 p = view->InverseTransformPoint(c);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view rests at its pivot's side.
    const Bounds v = ViewBounds();
    // Positive where the content is smaller than the view. For a list 300 high in a view of 400
    // with pivot y = 1, the bottom drops by 100 and the top stays, so the limits hold the list at
    // the top.
    const Vector2 excess = v.size() - b.size();
    const Vector2 pivot = content->pivot();
    if (excess.x > 0) {
        b.min.x -= excess.x * pivot.x;
        b.max.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        b.min.y -= excess.y * pivot.y;
        b.max.y += excess.y * (1 - pivot.y);
    }
    return b;
}

// Returns the shift that would bring the content back to the view's edge if it were first moved by
// delta, or zero where no gap would open. Because ContentBounds is never smaller than the view, a
// gap can open on one side of an axis at a time, so one branch per axis is enough.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    if (horizontal) {
        c.min.x += delta.x;
        c.max.x += delta.x;
        if (c.min.x > v.min.x) {
            offset.x = v.min.x - c.min.x;
        } else if (c.max.x < v.max.x) {
            offset.x = v.max.x - c.max.x;
        }
    }
    if (vertical) {
        c.min.y += delta.y;
        c.max.y += delta.y;
        if (c.max.y < v.max.y) {
            offset.y = v.max.y - c.max.y;
        } else if (c.min.y > v.min.y) {
            offset.y = v.min.y - c.min.y;
        }
    }
    return offset;
}

// Converts the pointer from screen to world to view space. It fails without a main camera and
// leaves out unchanged.
bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    out = View()->InverseTransformPoint(camera->ScreenToWorldPoint({e.position.x, e.position.y, 0}).xy());
    return true;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    if (!content) return;
    const Vector2 now = content->anchoredPosition();
    // A locked axis keeps its current value, whatever the caller computed for it.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) content->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    if (handlePointerDrags) mVelocity = {};
}

// The flag is tested in these event handlers and not in BeginDrag, Drag, EndDrag and Scroll, so
// code calling those directly can still scroll when pointer drags are turned off.
void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (handlePointerDrags) BeginDrag(e);
}
void ScrollRect::OnDrag(const PointerEventData& e) {
    if (handlePointerDrags) Drag(e);
}
void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (handlePointerDrags) EndDrag(e);
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    if (handlePointerDrags) Scroll(e);
}

void ScrollRect::Scroll(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !content || mDragging) return;
    // Turning the wheel away from the user brings the top of the list into view: the content goes down.
    Vector2 push{e.scrollDelta.x, -e.scrollDelta.y};
    // With vertical scrolling on, sideways wheel movement is dropped when both axes scroll. If
    // just one axis scrolls, the larger wheel component drives it, so either wheel direction
    // works.
    if (vertical) {
        if (!horizontal && std::fabs(push.x) > std::fabs(push.y)) push.y = push.x;
        push.x = 0;
    } else if (horizontal) {
        if (std::fabs(push.y) > std::fabs(push.x)) push.x = push.y;
        push.y = 0;
    } else {
        return;
    }
    // Adding to the velocity lets quick notches build up speed; LateUpdate does the moving.
    mVelocity += push * wheelSpeed;
}

void ScrollRect::BeginDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // Measure from where the finger went down, so the content stays under it past the drag threshold.
    PointerEventData start = e;
    start.position = e.pressPosition;
    // If the cursor can't be converted, mDragging stays false and the Drag and EndDrag calls that
    // follow do nothing.
    if (!LocalCursor(start, mPointerStart)) return;
    mContentStart = content->anchoredPosition();
    mVelocity = {};
    mDragging = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::Drag(const PointerEventData& e) {
    if (!mDragging || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!LocalCursor(e, local)) return;
    // Measured from the start of the drag rather than added up per event, so errors don't
    // accumulate and the content returns exactly when the pointer does.
    Vector2 position = mContentStart + (local - mPointerStart);
    // CalculateOffset expects a shift from where the content is now, not an absolute position.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The position now sits on the edge, and elastic movement lets it out again by the softened
    // amount. Pulled 100 too far in a view of 1000, the offset is -100 and the content ends about
    // 52 past the edge.
    if (movementType == MovementType::Elastic) {
        const Vector2 view = ViewBounds().size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(position);
    onDrag.Invoke(e);
}

void ScrollRect::EndDrag(const PointerEventData& e) {
    if (!mDragging) return;
    mDragging = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    const Vector2 offset = CalculateOffset({});
    // A held drag owns the position, so spring and inertia wait until it ends.
    if (!mDragging && (offset != Vector2{} || mVelocity != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? mVelocity.x : mVelocity.y;
            const float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                // Spring back: a critically damped approach over `elasticity` seconds.
                const float target = p + off;
                // The floor keeps an elasticity of zero from dividing by zero; it then springs
                // back almost at once.
                const float omega = 2.f / std::max(elasticity, 0.001f);
                const float x = omega * dt;
                // A polynomial approximation of exp(-x), which stays stable for long frames. With
                // elasticity 0.1 and dt 0.025, omega is 20, x is 0.5 and ex is about 0.606.
                const float ex = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
                const float change = p - target;
                const float temp = (v + omega * change) * dt;
                v = (v - omega * temp) * ex;
                p = target + (change + temp) * ex;
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, so the glide doesn't
                // depend on the frame rate: at 0.25, half a second leaves half the speed.
                v *= std::pow(decelerationRate, dt);
                // Exponential decay never reaches zero, so slow movement is cut off to let the
                // content come to rest.
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The intended move is checked before it is applied, so clamped content never shows a
            // gap for a frame.
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (mDragging && inertia && dt > 0) {
        const Vector2 fresh = (content->anchoredPosition() - mPrevPosition) / dt;
        // Blending smooths out uneven pointer events: at dt 0.02 the velocity moves 20% of the way
        // to the newest speed. What remains at release is the speed of the fling.
        mVelocity = Vector2::Lerp(mVelocity, fresh, std::min(1.f, dt * 10));
    }
    // Updated on frames without a drag too, so the first measurement of a new drag doesn't include
    // earlier movement.
    mPrevPosition = content->anchoredPosition();
    ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
    const Vector2 n = normalizedPosition();
    if (std::fabs(n.x - mLastReported.x) > 1e-5f || std::fabs(n.y - mLastReported.y) > 1e-5f) {
        // Stored before the callback, so a listener that moves the content is compared with the
        // new value and not the old one.
        mLastReported = n;
        onValueChanged.Invoke(n);
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Bounds v = ViewBounds(), c = ContentBounds();
    const float hidden = c.size().x - v.size().x;
    // With nothing hidden there is no range to divide by, so the result is just one end or the
    // other.
    if (hidden <= 0.001f) return v.min.x > c.min.x ? 1.f : 0.f;
    // With content 1000 wide, a view of 400 and the content's left edge 150 beyond the view's,
    // this is 150 / 600 = 0.25.
    return (v.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    const Bounds v = ViewBounds(), c = ContentBounds();
    const float hidden = c.size().y - v.size().y;
    if (hidden <= 0.001f) return v.min.y > c.min.y ? 1.f : 0.f;
    return (v.min.y - c.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    const Bounds v = ViewBounds(), c = ContentBounds();
    const float viewMin = axis == 0 ? v.min.x : v.min.y;
    const float contentMin = axis == 0 ? c.min.x : c.min.y;
    const float hidden = (axis == 0 ? c.size().x - v.size().x : c.size().y - v.size().y);
    // The inverse of the getters: 0.25 with 600 hidden puts the content's minimum 150 before the
    // view's. When nothing is hidden, the two minimum edges are aligned for any value.
    const float wantedMin = viewMin - value * std::max(0.f, hidden);
    Vector2 p = content->anchoredPosition();
    // The content is a child of the viewport at scale 1, so a view-space shift is an anchored shift.
    (axis == 0 ? p.x : p.y) += (wantedMin - contentMin);
    // Asking for the position it already has leaves a running fling alone; a real move stops it.
    if (std::fabs((axis == 0 ? p.x - content->anchoredPosition().x : p.y - content->anchoredPosition().y)) > 0.001f) {
        content->SetAnchoredPosition(p);
        mVelocity = {};
        ReportIfMoved();
    }
}

}  // namespace engine
