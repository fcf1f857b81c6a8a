// Lays the children out in a grid of equal cells, row by row from the top-left: a fixed number of
// columns (or rows), or as many columns as fit the width. The grid block sits in the rect by the
// child alignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    int ColumnCount(int children) const;

protected:
    void Arrange() override;
    void AppendSettings(std::vector<float>& out) const override;
};

}  // namespace engine
