// A scroll view: drags move the content rect inside the viewport along the allowed axes, a fling
// keeps going with inertia and slows by decelerationRate (the fraction of speed left after one
// second), and movement stops at the content's ends (Clamped) or springs back (Elastic). The content
// is clipped to the viewport. A wheel turn flings the content along its one open axis (vertical when
// both are). onValueChanged reports the normalised position (0..1 per axis, 0 = left
// and bottom) whenever it changes; the begin-drag, drag and end-drag events it handles are passed on to
// its drag listeners. A controller that decides the direction itself clears handlePointerDrags and
// calls BeginDrag/Drag/EndDrag/Scroll.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Transform* content = nullptr;
    Transform* viewport = nullptr;  // none: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool handlePointerDrags = true;
    // Speed (units per second) one wheel notch adds to the fling; inertia then carries it.
    float wheelSpeed = 900.f;

    UIEvent<Vector2> onValueChanged;
    UIEvent<const PointerEventData&> onBeginDrag;
    UIEvent<const PointerEventData&> onDrag;
    UIEvent<const PointerEventData&> onEndDrag;

    Vector2 velocity() const { return mVelocity; }
    void SetVelocity(Vector2 v) { mVelocity = v; }
    void StopMovement() { mVelocity = {}; }
    bool isDragging() const { return mDragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // Drag steps for code that forwards pointer events.
    void BeginDrag(const PointerEventData& e);
    void Drag(const PointerEventData& e);
    void EndDrag(const PointerEventData& e);
    void Scroll(const PointerEventData& e);

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Transform* View() const { return viewport ? viewport : transform(); }
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    bool LocalCursor(const PointerEventData& e, Vector2& out) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedPosition(float value, int axis);
    void ReportIfMoved();

    Vector2 mPointerStart;
    Vector2 mContentStart;
    Vector2 mVelocity;
    Vector2 mPrevPosition;
    Vector2 mLastReported{-1e9f, -1e9f};
    bool mDragging = false;
};

}  // namespace engine
