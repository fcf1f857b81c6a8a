// The base of the layout groups: places the active children of its rect transform (padding, spacing,
// child alignment) when it is enabled, when asked (Rebuild), and at LateUpdate when something it
// depends on has changed since it last laid out: a child added, removed, activated or deactivated,
// resized or moved, its own rect resized, a setting changed. Rects follow their parents without an
// event, so the group keeps what its last layout left and compares it with the present each frame;
// an idle layout allocates nothing and moves nothing. Children are anchored at the top-left corner and
// positioned by their pivots. A ContentSizeFitter on the same object first sizes the rect to what the
// layout needs (a scroll view's content).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out now.
    void Rebuild();
    // Lays the children out at the next LateUpdate, whatever changed.
    void SetLayoutDirty() { mDirty = true; }
    // True when the next LateUpdate would lay out again.
    bool NeedsRebuild() const;
    // The size the layout needs for its current children, in local units.
    virtual Vector2 PreferredSize() const = 0;

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override;

protected:
    // The active children in order, in storage the group reuses.
    const std::vector<Transform*>& LayoutChildren() const;
    // Appends the settings of the kind of layout that its arrangement depends on.
    virtual void AppendSettings(std::vector<float>& out) const = 0;
    // Places a child so that its rect's top-left corner sits at (x, y) below the parent's top-left.
    static void PlaceChild(Transform* child, float x, float y, float width, float height);
    float AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
    float AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }
    virtual void Arrange() = 0;

private:
    // What a layout depends on and sets, as it stands now.
    struct ChildState {
        const Transform* child = nullptr;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, size;
        bool operator==(const ChildState&) const = default;
    };
    void Capture(std::vector<ChildState>& children, std::vector<float>& settings) const;

    mutable std::vector<Transform*> mLayoutChildren;
    // As the last layout left them, and the present state being compared with them.
    std::vector<ChildState> mLaidOut;
    std::vector<float> mLaidOutSettings;
    mutable std::vector<ChildState> mNow;
    mutable std::vector<float> mNowSettings;
    bool mDirty = true;
};

// Sizes its rect transform to the layout group's preferred size along the chosen axes.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
