// The bricks of a board as rows of seven cells, one row per created floor, and the queries every
// board answers from them: the live brick of a cell, of a row, of a column or cross within the
// newest rows, around a cell, or anywhere. An empty or broken cell holds no brick.
#pragma once

#include <vector>

#include "engine/core/LifeToken.h"

namespace engine {
class Transform;
}

class NewBrick;

namespace brick_grid {

using Grid = std::vector<std::vector<engine::Ref<NewBrick>>>;

constexpr int COLUMN_NUM = 7;

NewBrick* BrickAt(const Grid& grid, int row, int column);
// The line and area queries write their bricks over `bricks`, whose storage the caller reuses.
void RowBricks(const Grid& grid, int row, std::vector<NewBrick*>& bricks);
std::vector<NewBrick*> RowBricks(const Grid& grid, int row);
// The column's bricks within the newest `reach` rows.
void ColumnBricks(const Grid& grid, int column, int reach, std::vector<NewBrick*>& bricks);
// The row's bricks, then the column's within the newest `reach` rows (the crossing cell once).
void CrossBricks(const Grid& grid, int row, int column, int reach, std::vector<NewBrick*>& bricks);
// The up to eight bricks around a cell.
void AroundBricks(const Grid& grid, int row, int column, std::vector<NewBrick*>& bricks);
std::vector<NewBrick*> AroundBricks(const Grid& grid, int row, int column);
std::vector<NewBrick*> LiveBricks(const Grid& grid);
bool HasLiveBrick(const Grid& grid);
// Breaks every live brick of rows rowFrom .. rowFrom + rowNum - 1 (rows past either end are skipped),
// with the break sound once when any broke.
void BreakRows(const Grid& grid, int rowFrom, int rowNum);

// Refreshes the items of one kind; refreshing may remove an item, never add one, so the list does not
// grow under the loop. An item already removed reads null.
template <class T>
void UpdateItems(const std::vector<engine::Ref<T>>& items) {
    for (const engine::Ref<T>& ref : items) {
        if (T* item = ref.Get()) item->UpdateState();
    }
}

// Lays a freshly made item (none when its template is missing) in its cell under parent; a listed
// item also joins the board's list of its kind, to be found again.
struct CellPlacer {
    engine::Transform* parent;
    int row, column;

    template <class Item>
    Item* Place(Item* item) const {
        if (item) item->Init(parent, row, column);
        return item;
    }
    template <class Item, class List>
    void PlaceListed(Item* item, List& list) const {
        if (Place(item)) list.emplace_back(item);
    }
};

}  // namespace brick_grid
