/*
 * Moves a highlighted focus over the pressable objects of the scene by navigation controls, and
 * clicks the focused one. A pointer press turns key mode off and a navigation control turns it on.
 * While it is on, the reachable objects are collected with their screen rects when a focus must be
 * chosen or moved, FocusOrder picks an index among them, and the event system does the click.
 */
#include "engine/ui/KeyFocus.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusOrder.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// How many further frames the first focus is chosen again after the focus was lost.
constexpr int kSettleFrames = 30;

bool PointerPressed() {
    return Input::GetMouseButtonDown(0) || (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began);
}

bool Pressable(GameObject* object) {
    const auto* selectable = object ? object->GetComponent<Selectable>() : nullptr;
    return selectable && selectable->canBePressed();
}

}  // namespace

KeyFocus::KeyFocus(Scene& scene) : mScene(scene) {}

// mCandidates and mRects are filled in step, so an index from FocusOrder fits both. Reachable is
// true only when a screen rect exists, which the dereference relies on.
void KeyFocus::Collect(EventSystem& events) {
    mCandidates.clear();
    mRects.clear();
    for (GameObject* root : mScene.RootObjects()) {
        root->GetComponentsInChildren(mFound);
        for (Selectable* s : mFound) {
            GameObject* object = s->gameObject();
            if (!s->canBePressed() || !events.Reachable(object)) continue;
            if (std::find(mCandidates.begin(), mCandidates.end(), object) != mCandidates.end()) continue;
            mCandidates.push_back(object);
            mRects.push_back(*events.ScreenRectOf(object));
        }
    }
}

void KeyFocus::Show(GameObject* target) {
    mFocus = target;
    mShown = true;
    GameObject* highlight = mHighlight.Get();
    // Showing the same target again keeps its highlight, as long as makeHighlight parents it to
    // the target; otherwise it would be rebuilt on each settling frame.
    if (highlight && highlight->transform()->parent() == target->transform()) return;
    if (highlight) Destroy(highlight);
    mHighlight = makeHighlight ? makeHighlight(target) : nullptr;
}

// Needs at least one candidate: First gives -1 for an empty list, which is no valid index.
void KeyFocus::ShowFirst() { Show(mCandidates[static_cast<std::size_t>(FocusOrder::First(mRects))]); }

void KeyFocus::Hide() {
    mShown = false;
    if (GameObject* highlight = mHighlight.Get()) Destroy(highlight);
    mHighlight = nullptr;
}

void KeyFocus::BeginFrame() {
    if (PointerPressed()) {
        mKeyMode = false;
        if (mShown) Hide();
        return;
    }
    const bool navigation = Controls::NavigationDown();
    if (!mKeyMode && !navigation) return;  // a mouse player: nothing to do
    auto* events = mScene.GetSystem<EventSystem>();
    if (!events) return;
    mKeyMode = true;
    if (keysPlay && keysPlay()) {
        if (mShown) Hide();
        return;
    }
    GameObject* focus = mFocus.Get();
    const bool focusHolds = mShown && Pressable(focus) && events->Reachable(focus);
    if (!navigation) {
        if (focusHolds && mSettling == 0) return;
        // The focused button went (its pop-up closed, another opened over it): the new screen's first,
        // chosen again while the screen's animation brings its buttons in.
        mSettling = focusHolds ? mSettling - 1 : kSettleFrames;
        Collect(*events);
        // With no candidate the focus is hidden and so doesn't hold, which restarts the count on
        // the next frame and keeps the search going until a button appears.
        if (mCandidates.empty()) {
            if (mShown) Hide();
            return;
        }
        ShowFirst();
        return;
    }
    // A key ends the settling, so the focus the player moves isn't pulled back to the first.
    mSettling = 0;
    const bool press = Controls::Down(Control::Press);
    const bool next = Controls::Down(Control::Next), previous = Controls::Down(Control::Previous);
    FocusDirection direction = FocusDirection::Up;
    if (Controls::Down(Control::Down)) direction = FocusDirection::Down;
    if (Controls::Down(Control::Left)) direction = FocusDirection::Left;
    if (Controls::Down(Control::Right)) direction = FocusDirection::Right;
    Input::ConsumeControls();
    Collect(*events);
    if (mCandidates.empty()) {
        if (mShown) Hide();
        return;
    }
    const auto at = std::find(mCandidates.begin(), mCandidates.end(), focus);
    if (!focusHolds || at == mCandidates.end()) {
        // The first key shows the focus; it acts from the next one on.
        ShowFirst();
        return;
    }
    const int from = static_cast<int>(at - mCandidates.begin());
    if (press) {
        events->Click(focus);
        return;
    }
    // FocusOrder::Next gives back the same index when nothing lies that way, and Show is then
    // called for the current focus.
    const int to = next       ? FocusOrder::Step(mRects, from, 1)
                   : previous ? FocusOrder::Step(mRects, from, -1)
                              : FocusOrder::Next(mRects, from, direction);
    Show(mCandidates[static_cast<std::size_t>(to)]);
}

}  // namespace engine
