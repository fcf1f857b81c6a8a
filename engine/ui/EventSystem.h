// Routes the pointer to the UI. A press goes to the topmost raycast target under the pointer
// (children over parents, later siblings over earlier, clipped by scroll viewports): the nearest object
// from it upwards that takes presses gets OnPointerDown, and a release over the same clickable object
// clicks it. A drag goes to the nearest object that takes drags once the pointer has moved
// pixelDragThreshold pixels; when that is not the pressed object (a button inside a scroll view), the
// press is cancelled and the scroll view takes the drag. Feed it once per frame with ProcessPointer
// (tests call it directly), or give it a pointer source that it polls at the start of each frame;
// with neither, it follows the first touch of the scene's Input system (the mouse is that touch)
// and its mouse wheel.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Scene;

// The pointer as one frame sees it: position in screen pixels (origin bottom-left).
struct PointerState {
    Vector2 position;
    bool pressed = false;   // went down this frame
    bool held = false;      // is down
    bool released = false;  // went up this frame
};

class EventSystem final : public EngineSystem {
public:
    explicit EventSystem(Scene& scene);
    ~EventSystem() override;

    // The event system of the running scene, or none.
    static EventSystem* current();

    int Order() const override { return -50; }  // after the platform events and input
    void BeginFrame() override;

    using PointerSource = std::function<PointerState()>;
    void SetPointerSource(PointerSource source) { mSource = std::move(source); }

    void ProcessPointer(Vector2 screenPosition, bool pressed, bool held, bool released);
    void ProcessPointer(const PointerState& s) { ProcessPointer(s.position, s.pressed, s.held, s.released); }
    // A wheel turn over a screen point goes to the nearest scroll handler from the target under it.
    void ProcessScroll(Vector2 screenPosition, Vector2 scrollDelta);

    // The topmost raycast target under a screen point, or none.
    GameObject* RaycastTopmost(Vector2 screenPosition) const;
    // Where an object's rect lies on the screen (pixels, origin bottom-left); none without a camera.
    std::optional<Rect> ScreenRectOf(const GameObject* object) const;
    // Whether a press and release at the middle of the object's rect would click it: it takes clicks
    // and nothing covers it there (a pop-up's backdrop, a scroll view's clipping).
    bool Reachable(GameObject* object) const;
    // Clicks the object as a press and release over it would (the keyboard's or gamepad's press),
    // when it is reachable; false when it is not.
    bool Click(GameObject* object);

    // Whether the current press (or the last position) is over a raycast target: play-field input
    // ignores touches that the UI took.
    bool IsPointerOverGameObject() const { return mOverUi; }
    bool dragging() const { return mData.dragging; }

    int pixelDragThreshold = 10;
    bool sendPointerEvents = true;
    bool feedFromInput = true;

private:
    void Raycast(Transform* t, Vector2 world, bool clipped, GameObject*& hit) const;
    void CancelPress();
    void ProcessWheel();  // the input system's wheel turn of this frame, if any

    Scene& mScene;
    PointerSource mSource;
    PointerEventData mData;
    Ref<GameObject> mPress;  // took OnPointerDown
    Ref<GameObject> mClick;  // would be clicked by a release over it
    Ref<GameObject> mDrag;   // would take a drag
    bool mPointerDown = false;
    bool mEligibleForClick = false;
    bool mOverUi = false;
    Vector2 mLastPosition;
};

}  // namespace engine
