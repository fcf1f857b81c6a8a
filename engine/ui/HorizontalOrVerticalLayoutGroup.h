// Lays children out in a row or a column with spacing. Each child keeps its own size along the
// layout, unless childControl sets it: with childForceExpand the children share the free room
// equally; across the layout a controlled child fills the rect.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : mAxis(axis) {}
    void Arrange() override;
    void AppendSettings(std::vector<float>& out) const override;

private:
    int mAxis;                    // 0: a row, 1: a column
    std::vector<Vector2> mSizes;  // reused by Arrange
};

}  // namespace engine
