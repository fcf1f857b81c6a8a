// The base of the layout groups: places the active children of its rect transform (padding, spacing,
// child alignment) each LateUpdate and when asked (Rebuild). Children are anchored at the top-left
// corner and positioned by their pivots. A ContentSizeFitter on the same object first sizes the rect
// to what the layout needs (a scroll view's content).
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
    // The size the layout needs for its current children, in local units.
    virtual Vector2 PreferredSize() const = 0;

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

protected:
    // The active children, in a list the group keeps (a layout runs every frame, so no new list).
    const std::vector<Transform*>& LayoutChildren() const;
    // Places a child so that its rect's top-left corner sits at (x, y) below the parent's top-left.
    static void PlaceChild(Transform* child, float x, float y, float width, float height);
    float AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
    float AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }
    virtual void Arrange() = 0;

private:
    mutable std::vector<Transform*> mLayoutChildren;
};

// Sizes its rect transform to the layout group's preferred size along the chosen axes.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
