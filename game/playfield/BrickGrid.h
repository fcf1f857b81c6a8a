// The cells of a board as rows of seven, one row per created floor: every cell's code and value (what
// the save and the level rules read), the live brick standing in it, and the lists of the items that
// change with each floor. It answers what a board tells its bricks, items and launcher: the live
// brick of a cell, of a row, of a column or cross within the newest rows, around a cell, or anywhere.
// An empty or broken cell holds no brick. Forgotten rows keep their room for the rows to come, so a
// board that plays again makes no rows until a game outgrows every earlier one.
#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/LifeToken.h"

namespace engine {
class Transform;
}

class NewBrick;
class NewDoubleLife;
class NewFaker;
class NewRowlaser;
class NewColumnLaser;
class NewCrossLaser;

// Lays a freshly made object (none when its template is missing) in its cell under parent.
struct CellPlacer {
    engine::Transform* parent;
    int row, column;

    template <class Item>
    Item* Place(Item* item) const {
        if (item) item->Init(parent, row, column);
        return item;
    }
    // A listed item also joins the grid's list of its kind, to be found again.
    template <class Item, class List>
    void PlaceListed(Item* item, List& list) const {
        if (Place(item)) list.emplace_back(item);
    }
    template <class Brick>
    Brick* PlaceBrick(Brick* brick, int value) const {
        if (brick) brick->Init(parent, row, column, value);
        return brick;
    }
};

class BrickGrid {
public:
    static constexpr int COLUMN_NUM = 7;

    using Floors = std::vector<std::vector<int>>;
    using BrickRow = std::vector<engine::Ref<NewBrick>>;
    using BrickRows = std::vector<BrickRow>;

    // The column and cross lines reach only the newest columnReach rows.
    explicit BrickGrid(int columnReach) : mColumnReach(columnReach) {}

    Floors mBoardBrickList;  // the cell codes, row by row
    Floors mBoardValueList;  // the cell values
    BrickRows mAllBricks;    // the live brick of each cell
    std::vector<engine::Ref<NewDoubleLife>> mDoubleLifeList;
    std::vector<engine::Ref<NewFaker>> mFakerList;
    std::vector<engine::Ref<NewRowlaser>> mRowLaserList;
    std::vector<engine::Ref<NewColumnLaser>> mColumnLaserList;
    std::vector<engine::Ref<NewCrossLaser>> mCrossLaserList;
    // The emptied rows of earlier games.
    Floors mSpareCodeRows;
    Floors mSpareValueRows;
    BrickRows mSpareBrickRows;

    // ---- Rows ----
    // Appends `count` rows of empty cells, made new: the forgotten rows stay in reserve for the rows
    // that are laid.
    void AddEmptyRows(int count);
    // Appends a row: its codes and values, fitted to seven cells (a missing code is empty, a missing
    // value valueFill), are stored first; then lay(place, code, value) makes the object of each cell,
    // column by column, from the cells as they were stored (laying may change the stored rows), and
    // returns the brick it made, if any. The row's bricks join the grid once every cell is laid.
    template <class LayCell>
    void AddRow(engine::Transform* parent, int row, std::span<const int> codes, std::span<const int> values,
                int valueFill, LayCell lay);
    // Drops every row and item list (the objects themselves are left to the caller), keeping the
    // rows, emptied, for the rows to come.
    void Forget();

    // ---- Cell reports ----
    bool HasCell(int row, int column) const;
    // A brick broke: its cell is empty, with no value and no brick.
    void RemoveBrickItem(int row, int column);
    // An item left: its cell is empty.
    void RemoveOtherItem(int row, int column);
    // A brick lost a point, or took a new number.
    void UpdateBrickValue(int row, int column);
    void SetBrickValue(int row, int column, int value);

    // ---- Queries ----
    NewBrick* BrickAt(int row, int column) const;
    // The line and area queries write their bricks over `bricks`, whose storage the caller reuses.
    void RowBricks(int row, std::vector<NewBrick*>& bricks) const;
    std::vector<NewBrick*> RowBricks(int row) const;
    // The column's bricks within the newest rows the column reaches.
    void ColumnBricks(int column, std::vector<NewBrick*>& bricks) const;
    // The row's bricks, then the column's within its reach (the crossing cell once).
    void CrossBricks(int row, int column, std::vector<NewBrick*>& bricks) const;
    // The up to eight bricks around a cell.
    void AroundBricks(int row, int column, std::vector<NewBrick*>& bricks) const;
    // Every live brick, oldest row first.
    std::vector<NewBrick*> LiveBricks() const;
    // Calls visit on every live brick, oldest row first, without making a list of them; the visit
    // must not add or remove bricks other than the one it is given.
    template <class Visit>
    void ForEachLiveBrick(Visit visit) const;
    bool HasLiveBrick() const;
    // The oldest row holding a live brick, or -1 when there is none.
    int FirstLiveRow() const;

    // ---- Changes ----
    // Breaks every live brick of rows rowFrom .. rowFrom + rowNum - 1 (rows past either end are
    // skipped), with the break sound once when any broke.
    void BreakRows(int rowFrom, int rowNum) const;
    // Refreshes the listed items after a floor move: double lives, fakers, then row, column and cross
    // lasers. Refreshing may remove an item, never add one.
    void UpdateItems() const;

private:
    // The cells of a row as they were stored.
    struct StoredRow {
        std::array<int, COLUMN_NUM> codes{};
        std::array<int, COLUMN_NUM> values{};
    };
    StoredRow StoreRow(std::span<const int> codes, std::span<const int> values, int valueFill);
    // An empty brick row of seven cells, in the room of a forgotten one while there is any.
    BrickRow TakeBrickRow();

    int mColumnReach;
};

template <class LayCell>
void BrickGrid::AddRow(engine::Transform* parent, int row, std::span<const int> codes, std::span<const int> values,
                       int valueFill, LayCell lay) {
    const StoredRow cells = StoreRow(codes, values, valueFill);
    BrickRow bricks = TakeBrickRow();
    for (int column = 0; column < COLUMN_NUM; ++column) {
        if (NewBrick* brick = lay(CellPlacer{parent, row, column}, cells.codes[column], cells.values[column])) {
            bricks[column] = brick;
        }
    }
    mAllBricks.push_back(std::move(bricks));
}

template <class Visit>
void BrickGrid::ForEachLiveBrick(Visit visit) const {
    for (int row = 0; row < static_cast<int>(mAllBricks.size()); ++row) {
        for (int column = 0; column < COLUMN_NUM; ++column) {
            if (NewBrick* brick = BrickAt(row, column)) visit(brick);
        }
    }
}
