/*
 * Turns one pointer, given as a position with pressed, held and released flags, into calls on the
 * components of scene objects. A raycast over the scene tree finds the object under the pointer, a
 * climb through its parents finds the nearest one with an enabled handler, and the handlers there
 * are called. The press, click and drag targets are chosen at the press and kept until the
 * release, so later steps compare against them instead of choosing anew. The same raycast serves
 * queries and clicks that come without a pointer.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Clipper.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

EventSystem*& Current() {
    static EventSystem* current = nullptr;
    return current;
}

// The cast goes sideways from the component to an interface it may also implement, so handlers
// need no registration. Disabled ones don't count, which lets a search climb past them to a
// parent.
template <class I>
bool Takes(GameObject* go) {
    for (const auto& c : go->components()) {
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object from start upwards with an enabled component that takes I.
template <class I>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        if (Takes<I>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

template <class I, class Fn>
void Execute(GameObject* go, Fn fn) {
    if (!go) return;
    // The handlers are picked before any runs, since a handler may disable or destroy the others; an
    // object rarely holds more than a few, and a drag runs this every frame, so no heap list.
    constexpr std::size_t kMax = 16;
    std::array<I*, kMax> handlers{};
    std::array<Component*, kMax> owners{};
    std::size_t count = 0;
    for (const auto& c : go->components()) {
        if (auto* h = dynamic_cast<I*>(c.get()); h && c->isActiveAndEnabled() && count < kMax) {
            handlers[count] = h;
            owners[count] = c.get();
            ++count;
        }
    }
    // The enabled check is repeated because an earlier handler in this loop may have switched a
    // later one off.
    for (std::size_t i = 0; i < count; ++i) {
        if (owners[i]->isActiveAndEnabled()) fn(handlers[i]);
    }
}

GameObject* FindDragHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (Takes<IDragHandler>(go) || Takes<IBeginDragHandler>(go)) return go;
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : mScene(scene) { Current() = this; }

EventSystem::~EventSystem() {
    // A newer system may have taken the slot already, and it must stay.
    if (Current() == this) Current() = nullptr;
}

EventSystem* EventSystem::current() { return Current(); }

void EventSystem::BeginFrame() {
    if (mSource) {
        ProcessPointer(mSource());
        return;
    }
    // The first touch (the mouse shows up as one) drives the UI when the scene has an input system.
    if (!feedFromInput || !mScene.GetSystem<Input>()) return;
    PointerState s;
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        s.position = t.position;
        s.pressed = t.phase == TouchPhase::Began;
        s.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // The frame a touch begins is thus both pressed and held, while its last frame is released
        // and not held.
        s.held = !s.released;
    } else if (mPointerDown) {
        s.position = mLastPosition;  // the touch went away without an end: end the press there
        s.released = true;
    } else {
        ProcessWheel();
        return;
    }
    ProcessPointer(s);
    ProcessWheel();
}

void EventSystem::ProcessWheel() {
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel != Vector2{}) ProcessScroll(Input::mousePosition().xy(), wheel);
}

void EventSystem::ProcessScroll(Vector2 screenPosition, Vector2 scrollDelta) {
    if (!sendPointerEvents) return;
    PointerEventData data;
    data.position = screenPosition;
    data.pressPosition = screenPosition;
    data.scrollDelta = scrollDelta;
    data.pointerEnter = RaycastTopmost(screenPosition);
    Execute<IScrollHandler>(FindHandler<IScrollHandler>(data.pointerEnter),
                            [&](IScrollHandler* h) { h->OnScroll(data); });
}

// Walks depth first and overwrites hit at each match, so the last match in tree order is what
// remains. The clipped flag is passed by value: it carries down to descendants but not across to
// siblings. An early return drops the whole subtree.
void EventSystem::Raycast(Transform* t, Vector2 world, bool clipped, GameObject*& hit) const {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroyed()) return;
    if (const auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts)
        return;
    for (const auto& c : go->components()) {
        const auto* clipper = dynamic_cast<const Clipper*>(c.get());
        Rect r;
        if (clipper && c->enabled() && clipper->GetWorldClipRect(r) && !r.Contains(world)) clipped = true;
    }
    if (!clipped) {
        for (const auto& c : go->components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->raycastTarget && g->enabled() && g->ContainsWorldPoint(world)) {
                hit = go;
                break;
            }
        }
    }
    for (Transform* child : t->children()) Raycast(child, world, clipped, hit);
}

GameObject* EventSystem::RaycastTopmost(Vector2 screen) const {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vector2 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    GameObject* hit = nullptr;
    for (GameObject* root : mScene.RootObjects()) Raycast(root->transform(), world, false, hit);
    return hit;
}

std::optional<Rect> EventSystem::ScreenRectOf(const GameObject* object) const {
    const Camera* camera = Camera::main();
    if (!camera || !object) return std::nullopt;
    const Transform* t = object->transform();
    const Rect local = t->rect();
    // Inverted extremes let the first corner set both bounds. All four corners count, since a
    // turned rect can have its extremes at any of them: a 100 by 100 square turned 45 degrees at
    // one pixel per unit gives a box about 141 wide.
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector2 corner : {local.min(), local.max(), Vector2{local.x, local.y + local.height},
                                 Vector2{local.x + local.width, local.y}}) {
        const Vector2 world = t->TransformPoint(corner);
        const Vector2 screen = camera->WorldToScreenPoint({world.x, world.y, 0}).xy();
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool EventSystem::Reachable(GameObject* object) const {
    if (!object || !object->activeInHierarchy() || !Takes<IPointerClickHandler>(object)) return false;
    const std::optional<Rect> rect = ScreenRectOf(object);
    // The raycast may hit a child such as a label, so the comparison is with the nearest click
    // handler from the hit upwards. A child at the centre that takes clicks itself makes its
    // parent unreachable.
    return rect && FindHandler<IPointerClickHandler>(RaycastTopmost(rect->center())) == object;
}

// Sends OnPointerClick alone, without down or up, and uses its own event data, so a pointer press
// in progress keeps its state. Reachable has already shown that the screen rect exists, which the
// dereference relies on.
bool EventSystem::Click(GameObject* object) {
    if (!Reachable(object)) return false;
    PointerEventData data;
    data.position = data.pressPosition = ScreenRectOf(object)->center();
    data.pointerEnter = data.pointerPress = object;
    Execute<IPointerClickHandler>(object, [&](IPointerClickHandler* h) { h->OnPointerClick(data); });
    return true;
}

// Ends the press but not the drag: mDrag and mPointerDown stay, so the moves that follow still
// reach the drag target. Clearing mPress keeps the release from sending a second OnPointerUp.
void EventSystem::CancelPress() {
    if (GameObject* press = mPress.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(mData); });
    }
    mPress = nullptr;
    mClick = nullptr;
    mEligibleForClick = false;
}

// Press, move and release are handled in that order within one call, so a tap that begins and ends
// in the same frame still gets its down, up and click.
void EventSystem::ProcessPointer(Vector2 pos, bool pressed, bool held, bool released) {
    if (!sendPointerEvents) return;
    mData.delta = pos - mLastPosition;
    mData.position = pos;
    mLastPosition = pos;

    if (pressed && !mPointerDown) {
        GameObject* hit = RaycastTopmost(pos);
        mOverUi = hit != nullptr;
        mPointerDown = true;
        mData.pressPosition = pos;
        // The step from the last position may be a jump from an earlier touch elsewhere, so it
        // isn't counted as movement.
        mData.delta = {};
        mData.dragging = false;
        mData.pointerEnter = hit;
        GameObject* down = FindHandler<IPointerDownHandler>(hit);
        GameObject* click = FindHandler<IPointerClickHandler>(hit);
        mPress = down ? down : click;
        mClick = click;
        mDrag = FindDragHandler(hit);
        mEligibleForClick = true;
        mData.pointerPress = mPress.Get();
        Execute<IPointerDownHandler>(down, [&](IPointerDownHandler* h) { h->OnPointerDown(mData); });
        Execute<IInitializePotentialDragHandler>(
            mDrag.Get(), [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(mData); });
    }

    if (mPointerDown && (held || released)) {
        GameObject* drag = mDrag.Get();
        // Distance is measured from the press, not per frame, so slow moves add up: with a
        // threshold of 10, an offset of (6, 8) has length 10 and starts the drag.
        if (drag && !mData.dragging &&
            (pos - mData.pressPosition).Magnitude() >= static_cast<float>(pixelDragThreshold)) {
            mData.dragging = true;
            // The drag belongs to another object (a scroll view around a button): the press is off.
            if (mPress.Get() != drag) CancelPress();
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(mData); });
        }
        // The target is looked up again because OnBeginDrag may just have run and changed things.
        // OnDrag can follow it in the same frame, with that frame's delta alone.
        if (mData.dragging && (drag = mDrag.Get()) && mData.delta.SqrMagnitude() > 0) {
            Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(mData); });
        }
    }

    if (released && mPointerDown) {
        mPointerDown = false;
        GameObject* over = RaycastTopmost(pos);
        mData.pointerEnter = over;
        if (GameObject* press = mPress.Get()) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(mData); });
        }
        GameObject* click = mClick.Get();
        // Comparing handlers, not raw hits, lets the pointer slide between children of one button
        // and still click it.
        if (click && mEligibleForClick && FindHandler<IPointerClickHandler>(over) == click) {
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler* h) { h->OnPointerClick(mData); });
        }
        // OnEndDrag comes after up and click, and dragging is reset only afterwards, so those
        // handlers can still see that a drag was under way.
        if (mData.dragging) {
            if (GameObject* drag = mDrag.Get())
                Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(mData); });
        }
        mData.dragging = false;
        mPress = nullptr;
        mClick = nullptr;
        mDrag = nullptr;
        mEligibleForClick = false;
    }
}

}  // namespace engine
