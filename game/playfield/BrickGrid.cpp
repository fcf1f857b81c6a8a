/*
 * Answers brick queries over a grid of weak cells, where row 0 is the oldest floor and the last
 * row the newest. Every lookup goes through BrickAt, which turns a missing row, a short row or a
 * cleared cell into null, so the queries can step past the edges freely. The overloads that fill a
 * caller's list empty it first, so nothing from an earlier query remains.
 */
#include "game/playfield/BrickGrid.h"

#include <algorithm>

#include "game/playfield/NewBrick.h"
#include "game/sound/Speaker.h"

namespace brick_grid {

NewBrick* BrickAt(const Grid& grid, int row, int column) {
    if (row < 0 || row >= static_cast<int>(grid.size()) || column < 0 || column >= COLUMN_NUM) return nullptr;
    const std::vector<engine::Ref<NewBrick>>& cells = grid[row];
    // A row may hold fewer than seven cells, so its real size is checked as well.
    return column < static_cast<int>(cells.size()) ? cells[column].Get() : nullptr;
}

namespace {

void AppendRow(const Grid& grid, int row, std::vector<NewBrick*>& bricks) {
    for (int column = 0; column < COLUMN_NUM; ++column) {
        if (NewBrick* brick = BrickAt(grid, row, column)) bricks.push_back(brick);
    }
}

}  // namespace

void RowBricks(const Grid& grid, int row, std::vector<NewBrick*>& bricks) {
    bricks.clear();
    AppendRow(grid, row, bricks);
}

std::vector<NewBrick*> RowBricks(const Grid& grid, int row) {
    std::vector<NewBrick*> bricks;
    AppendRow(grid, row, bricks);
    return bricks;
}

void ColumnBricks(const Grid& grid, int column, int reach, std::vector<NewBrick*>& bricks) {
    bricks.clear();
    const int rows = static_cast<int>(grid.size());
    // With 12 rows and a reach of 9 this visits rows 3 to 11; with fewer rows than the reach it
    // starts at 0.
    for (int row = std::max(0, rows - reach); row < rows; ++row) {
        if (NewBrick* brick = BrickAt(grid, row, column)) bricks.push_back(brick);
    }
}

void CrossBricks(const Grid& grid, int row, int column, int reach, std::vector<NewBrick*>& bricks) {
    // The reach limits only the column part: the laser's own row is taken whole, however old it
    // is.
    RowBricks(grid, row, bricks);
    const int rows = static_cast<int>(grid.size());
    for (int r = std::max(0, rows - reach); r < rows; ++r) {
        if (r == row) continue;
        if (NewBrick* brick = BrickAt(grid, r, column)) bricks.push_back(brick);
    }
}

void AroundBricks(const Grid& grid, int row, int column, std::vector<NewBrick*>& bricks) {
    bricks.clear();
    // No clamping is needed: around cell (0, 0) BrickAt rejects the negative indices, leaving at
    // most three bricks.
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if (r == row && c == column) continue;
            if (NewBrick* brick = BrickAt(grid, r, c)) bricks.push_back(brick);
        }
    }
}

std::vector<NewBrick*> AroundBricks(const Grid& grid, int row, int column) {
    std::vector<NewBrick*> bricks;
    AroundBricks(grid, row, column, bricks);
    return bricks;
}

std::vector<NewBrick*> LiveBricks(const Grid& grid) {
    std::vector<NewBrick*> bricks;
    for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
        AppendRow(grid, row, bricks);
    }
    return bricks;
}

bool HasLiveBrick(const Grid& grid) {
    // Newest rows first: on the endless board the bricks of old floors are long gone.
    for (int row = static_cast<int>(grid.size()) - 1; row >= 0; --row) {
        for (int column = 0; column < COLUMN_NUM; ++column) {
            if (BrickAt(grid, row, column)) return true;
        }
    }
    return false;
}

void BreakRows(const Grid& grid, int rowFrom, int rowNum) {
    bool broke = false;
    for (int row = std::max(rowFrom, 0); row < rowFrom + rowNum && row < static_cast<int>(grid.size()); ++row) {
        // The loop walks a separate list, so cells emptied while bricks break do not disturb it.
        for (NewBrick* brick : RowBricks(grid, row)) {
            brick->BrickDead(nullptr, false);
            broke = true;
        }
    }
    if (broke) Speaker::Instance()->PlayBreakBrick();
}

}  // namespace brick_grid
