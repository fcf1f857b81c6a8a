/*
 * Arranges children as a grid of equal cells and reports the size that grid needs. ColumnCount
 * settles the number of columns for both PreferredSize and Arrange, and the row count follows from
 * it by rounding up. In Flexible mode the columns depend on the rect's current width, so the
 * height PreferredSize returns holds for that width. Arrange then aligns the block as a whole and
 * fills it row by row through PlaceChild.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnCount(int n) const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Division rounded up, so the children fit in the requested rows: 7 children in 3 rows
            // give (7 + 2) / 3 = 3 columns.
            return std::max(1, (n + rows - 1) / rows);
        }
        case Constraint::Flexible:
        default: {
            const float inner = transform()->rect().width - padding.left - padding.right;
            // Columns have one gap fewer than cells, so one spacing is added to the width before
            // dividing. An inner width of 320 with cells of 100 and spacing 10 gives 330 / 110 =
            // 3. The 0.001 keeps an exact fit from rounding down to 2.
            return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        }
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int cols = ColumnCount(n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Unused columns take no width. An empty grid still reports one column's width, but no rows.
    const int shownCols = std::min(cols, std::max(n, 1));
    return {padding.left + padding.right + static_cast<float>(shownCols) * cellSize.x +
                static_cast<float>(std::max(0, shownCols - 1)) * spacing.x,
            padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
                static_cast<float>(std::max(0, rows - 1)) * spacing.y};
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

void GridLayoutGroup::Arrange() {
    const std::vector<Transform*>& children = LayoutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int cols = ColumnCount(n);
    const int rows = (n + cols - 1) / cols;
    const int usedCols = std::min(cols, n);
    const Rect r = transform()->rect();
    const float blockW = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
    const float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // Spare room is clamped at zero, so a block larger than the rect starts at the padding and
    // overflows right and down, whatever the alignment.
    const float x0 = padding.left + std::max(0.f, r.width - padding.left - padding.right - blockW) * AlignX();
    const float y0 = padding.top + std::max(0.f, r.height - padding.top - padding.bottom - blockH) * AlignY();
    for (int i = 0; i < n; ++i) {
        const int col = i % cols, row = i / cols;
        PlaceChild(children[static_cast<std::size_t>(i)], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
                   y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine
