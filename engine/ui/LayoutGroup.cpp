/*
 * Decides when a layout must run again and carries out the steps common to its subclasses. Capture
 * writes the inputs and results of a layout into flat lists; Rebuild stores them after arranging,
 * and NeedsRebuild compares them with a fresh capture at LateUpdate. Subclasses supply
 * PreferredSize, Arrange and AppendSettings, and a setting missing from AppendSettings would not
 * trigger a new layout when changed.
 */
#include "engine/ui/LayoutGroup.h"

namespace engine {

// The returned reference is to one shared buffer that the next call clears and refills, so don't
// call this again while iterating over it.
const std::vector<Transform*>& LayoutGroup::LayoutChildren() const {
    mLayoutChildren.clear();
    for (Transform* child : transform()->children()) {
        if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroyed()) mLayoutChildren.push_back(child);
    }
    return mLayoutChildren;
}

void LayoutGroup::PlaceChild(Transform* child, float x, float y, float width, float height) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({width, height});
    const Vector2 pivot = child->pivot();
    // Anchored y grows upwards while y here counts down from the top, hence the minus sign. A
    // child 40 high at y = 10 with pivot 0.5 gets -(10 + 20) = -30.
    child->SetAnchoredPosition({x + width * pivot.x, -(y + height * (1 - pivot.y))});
}

void LayoutGroup::Capture(std::vector<ChildState>& children, std::vector<float>& settings) const {
    settings.clear();
    const Transform* t = transform();
    const Vector2 size = t->rect().size();
    settings.insert(settings.end(), {size.x, size.y, padding.left, padding.right, padding.top, padding.bottom,
                                     static_cast<float>(childAlignment)});
    // Adding or removing a fitter changes the list's length, which by itself makes the comparison
    // fail and triggers a layout.
    if (const auto* fitter = GetComponent<ContentSizeFitter>()) {
        settings.push_back(static_cast<float>(fitter->horizontalFit));
        settings.push_back(static_cast<float>(fitter->verticalFit));
    }
    AppendSettings(settings);
    children.clear();
    for (const Transform* child : LayoutChildren()) {
        children.push_back({child, child->anchorMin(), child->anchorMax(), child->pivot(), child->sizeDelta(),
                            child->anchoredPosition(), child->rect().size()});
    }
}

bool LayoutGroup::NeedsRebuild() const {
    if (mDirty) return true;
    Capture(mNow, mNowSettings);
    return mNow != mLaidOut || mNowSettings != mLaidOutSettings;
}

void LayoutGroup::LateUpdate() {
    if (NeedsRebuild()) Rebuild();
}

void LayoutGroup::Rebuild() {
    Transform* t = transform();
    t->MakeRect();
    if (const auto* fitter = GetComponent<ContentSizeFitter>()) {
        // The rect is resized before Arrange, which reads it for alignment and shared sizes.
        const Vector2 want = PreferredSize();
        if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize) t->SetSizeWithCurrentAnchors(0, want.x);
        if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize) t->SetSizeWithCurrentAnchors(1, want.y);
    }
    Arrange();
    // Captured after arranging, so the group's own changes to its rect and children don't count as
    // new ones next frame.
    Capture(mLaidOut, mLaidOutSettings);
    mDirty = false;
}

}  // namespace engine
