/*
 * Keeps the board's cells in three parallel lists of rows (codes, values and live bricks) and
 * answers which bricks stand where. A new row's codes and values are stored first and its brick
 * row joins after the cells are laid, so the code list can briefly be one row longer than the
 * brick list. Cell reports check HasCell, while the queries go through BrickAt, which yields null
 * for a cell off the board, empty or gone. Forget moves the emptied rows to spare lists, from
 * which FittedRow and TakeBrickRow draw again.
 */
#include "game/playfield/BrickGrid.h"

#include <algorithm>

#include "game/playfield/NewBrick.h"
#include "game/playfield/NewColumnLaser.h"
#include "game/playfield/NewCrossLaser.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewFaker.h"
#include "game/playfield/NewRowlaser.h"
#include "game/sound/Speaker.h"

namespace {

// Moves every row of `rows`, emptied, to `spares`.
template <class Row>
void KeepRows(std::vector<Row>& rows, std::vector<Row>& spares) {
    for (Row& row : rows) {
        // Clearing drops the cells but keeps the row's storage, and the move hands that storage to
        // the spare list without copying.
        row.clear();
        spares.push_back(std::move(row));
    }
    rows.clear();
}

// An empty row with room from `spares`, or a new one when there is none.
template <class Row>
Row TakeRow(std::vector<Row>& spares) {
    if (spares.empty()) return {};
    // The row must be moved out before pop_back destroys the element it came from.
    Row row = std::move(spares.back());
    spares.pop_back();
    return row;
}

// A row of seven cells from `cells` (the first seven; missing cells take `fill`), in the room of a
// spare row while there is any.
std::vector<int> FittedRow(std::vector<std::vector<int>>& spares, std::span<const int> cells, int fill) {
    std::vector<int> row = TakeRow(spares);
    // Five given cells are all copied and the resize below adds two of fill; nine are cut to the
    // first seven.
    const std::size_t kept = std::min<std::size_t>(cells.size(), BrickGrid::COLUMN_NUM);
    row.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(kept));
    row.resize(BrickGrid::COLUMN_NUM, fill);
    return row;
}

// Refreshes the items still alive; a reference whose object is gone gives null and is skipped. The
// list must not grow meanwhile, as that could invalidate the loop's iterators.
template <class T>
void UpdateListed(const std::vector<engine::Ref<T>>& items) {
    for (const engine::Ref<T>& ref : items) {
        if (T* item = ref.Get()) item->UpdateState();
    }
}

}  // namespace

// ---- Rows ----------------------------------------------------------------------------------------

void BrickGrid::AddEmptyRows(int count) {
    for (int i = 0; i < count; ++i) {
        mBoardBrickList.emplace_back(COLUMN_NUM, 0);
        mBoardValueList.emplace_back(COLUMN_NUM, 0);
        mAllBricks.emplace_back(COLUMN_NUM);
    }
}

BrickGrid::StoredRow BrickGrid::StoreRow(std::span<const int> codes, std::span<const int> values, int valueFill) {
    mBoardBrickList.push_back(FittedRow(mSpareCodeRows, codes, 0));
    mBoardValueList.push_back(FittedRow(mSpareValueRows, values, valueFill));
    StoredRow cells;
    std::copy_n(mBoardBrickList.back().begin(), COLUMN_NUM, cells.codes.begin());
    std::copy_n(mBoardValueList.back().begin(), COLUMN_NUM, cells.values.begin());
    return cells;
}

BrickGrid::BrickRow BrickGrid::TakeBrickRow() {
    BrickRow bricks = TakeRow(mSpareBrickRows);
    // A spare row comes back with no cells, so this fills it with seven references to nothing.
    bricks.resize(COLUMN_NUM);
    return bricks;
}

void BrickGrid::Forget() {
    KeepRows(mBoardBrickList, mSpareCodeRows);
    KeepRows(mBoardValueList, mSpareValueRows);
    KeepRows(mAllBricks, mSpareBrickRows);
    // The item lists hold only references, so they are simply cleared and have no spares.
    mDoubleLifeList.clear();
    mFakerList.clear();
    mRowLaserList.clear();
    mColumnLaserList.clear();
    mCrossLaserList.clear();
}

// ---- Cell reports ----------------------------------------------------------------------------------

bool BrickGrid::HasCell(int row, int column) const {
    return row >= 0 && row < static_cast<int>(mBoardBrickList.size()) && column >= 0 && column < COLUMN_NUM;
}

void BrickGrid::RemoveBrickItem(int row, int column) {
    if (!HasCell(row, column)) return;
    mBoardBrickList[row][column] = 0;
    mBoardValueList[row][column] = 0;
    mAllBricks[row][column] = nullptr;
}

// Only the code is cleared; the cell's value and brick reference stay as they were.
void BrickGrid::RemoveOtherItem(int row, int column) {
    if (HasCell(row, column)) mBoardBrickList[row][column] = 0;
}

void BrickGrid::UpdateBrickValue(int row, int column) {
    if (HasCell(row, column)) --mBoardValueList[row][column];
}

void BrickGrid::SetBrickValue(int row, int column, int value) {
    if (HasCell(row, column)) mBoardValueList[row][column] = value;
}

// ---- Queries -------------------------------------------------------------------------------------

NewBrick* BrickGrid::BrickAt(int row, int column) const {
    // The bounds come from the brick rows, not from HasCell: a row still being laid has its codes
    // stored but no brick row yet, and must answer null.
    if (row < 0 || row >= static_cast<int>(mAllBricks.size()) || column < 0 || column >= COLUMN_NUM) return nullptr;
    const BrickRow& cells = mAllBricks[row];
    return column < static_cast<int>(cells.size()) ? cells[column].Get() : nullptr;
}

void BrickGrid::RowBricks(int row, std::vector<NewBrick*>& bricks) const {
    bricks.clear();
    for (int column = 0; column < COLUMN_NUM; ++column) {
        if (NewBrick* brick = BrickAt(row, column)) bricks.push_back(brick);
    }
}

std::vector<NewBrick*> BrickGrid::RowBricks(int row) const {
    std::vector<NewBrick*> bricks;
    RowBricks(row, bricks);
    return bricks;
}

void BrickGrid::ColumnBricks(int column, std::vector<NewBrick*>& bricks) const {
    bricks.clear();
    const int rows = static_cast<int>(mAllBricks.size());
    // With 12 rows and a reach of 9 the scan starts at row 3; with fewer rows than the reach it
    // starts at row 0.
    for (int row = std::max(0, rows - mColumnReach); row < rows; ++row) {
        if (NewBrick* brick = BrickAt(row, column)) bricks.push_back(brick);
    }
}

void BrickGrid::CrossBricks(int row, int column, std::vector<NewBrick*>& bricks) const {
    RowBricks(row, bricks);
    const int rows = static_cast<int>(mAllBricks.size());
    for (int r = std::max(0, rows - mColumnReach); r < rows; ++r) {
        // RowBricks has already listed the crossing cell, so taking it here would hit that brick
        // twice.
        if (r == row) continue;
        if (NewBrick* brick = BrickAt(r, column)) bricks.push_back(brick);
    }
}

void BrickGrid::AroundBricks(int row, int column, std::vector<NewBrick*>& bricks) const {
    bricks.clear();
    // Neighbours beyond an edge need no check here, since BrickAt answers null for them; a corner
    // cell has at most three.
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if (r == row && c == column) continue;
            if (NewBrick* brick = BrickAt(r, c)) bricks.push_back(brick);
        }
    }
}

std::vector<NewBrick*> BrickGrid::LiveBricks() const {
    std::vector<NewBrick*> bricks;
    ForEachLiveBrick([&bricks](NewBrick* brick) { bricks.push_back(brick); });
    return bricks;
}

bool BrickGrid::HasLiveBrick() const {
    // Newest rows first: on the endless board the bricks of old floors are long gone.
    for (int row = static_cast<int>(mAllBricks.size()) - 1; row >= 0; --row) {
        for (int column = 0; column < COLUMN_NUM; ++column) {
            if (BrickAt(row, column)) return true;
        }
    }
    return false;
}

int BrickGrid::FirstLiveRow() const {
    for (int row = 0; row < static_cast<int>(mAllBricks.size()); ++row) {
        for (int column = 0; column < COLUMN_NUM; ++column) {
            if (BrickAt(row, column)) return row;
        }
    }
    return -1;
}

// ---- Changes -------------------------------------------------------------------------------------

void BrickGrid::BreakRows(int rowFrom, int rowNum) const {
    bool broke = false;
    // Only the start is clamped, not the end: from row -1 with three rows, rows 0 and 1 are
    // broken.
    for (int row = std::max(rowFrom, 0); row < rowFrom + rowNum && row < static_cast<int>(mAllBricks.size()); ++row) {
        // The row's bricks are listed before the first one breaks, so cells emptied by the
        // breaking do not disturb the loop.
        for (NewBrick* brick : RowBricks(row)) {
            brick->BrickDead(nullptr, false);
            broke = true;
        }
    }
    if (broke) Speaker::Instance()->PlayBreakBrick();
}

void BrickGrid::UpdateItems() const {
    UpdateListed(mDoubleLifeList);
    UpdateListed(mFakerList);
    UpdateListed(mRowLaserList);
    UpdateListed(mColumnLaserList);
    UpdateListed(mCrossLaserList);
}
