// The board as its cell objects and the launcher see it, whatever the mode: where its cells stand,
// its newest row, the cell reports of bricks and items, the line queries of the lasers and property
// bricks, and the end of a volley. The board's grid takes the reports and answers the queries; a
// board adds what its mode makes of them (the level boards score each broken brick) and how it grows.
#pragma once

#include <vector>

#include "game/playfield/BrickGrid.h"

namespace engine {
class Transform;
}
class NewBrick;

class FieldBoard {
public:
    using Floors = BrickGrid::Floors;

    // Where the board rectangle stands when a game starts (its anchored vertical position).
    static constexpr float START_Y = 790;

    // The column and cross lasers reach only the newest columnReach rows.
    explicit FieldBoard(int columnReach) : mGrid(columnReach) {}
    virtual ~FieldBoard() = default;

    // The container the cell objects stand in.
    engine::Transform* mBrickParent = nullptr;
    // The index of the newest row.
    int mCurrentFloorIndex = 0;
    // Every cell's code, value, brick and listed item.
    BrickGrid mGrid;

    int GetCurrentFloor() const { return mCurrentFloorIndex; }

    // Cell reports: a brick broke, an item left, a brick lost a point or took a new number.
    virtual void RemoveBrickItem(int row, int column) { mGrid.RemoveBrickItem(row, column); }
    void RemoveOtherItem(int row, int column) { mGrid.RemoveOtherItem(row, column); }
    void UpdateBrickValue(int row, int column) { mGrid.UpdateBrickValue(row, column); }
    void SetBrickValue(int row, int column, int value) { mGrid.SetBrickValue(row, column, value); }

    // The live bricks a row, column or cross laser reaches, written over `bricks` (the caller keeps
    // the list and hands it in again, so a hit in play allocates nothing once the list is grown).
    void GetRowBricks(int rowIndex, std::vector<NewBrick*>& bricks) const { mGrid.RowBricks(rowIndex, bricks); }
    void GetColumnBricks(int columnIndex, std::vector<NewBrick*>& bricks) const {
        mGrid.ColumnBricks(columnIndex, bricks);
    }
    void GetCrossBricks(int rowIndex, int columnIndex, std::vector<NewBrick*>& bricks) const {
        mGrid.CrossBricks(rowIndex, columnIndex, bricks);
    }
    // The bricks a bomb brick in this cell breaks with it; only the one-shot board has any.
    virtual void GetBombBricks(int /*rowIndex*/, int /*columnIndex*/, std::vector<NewBrick*>& bricks) const {
        bricks.clear();
    }

    // The same queries as new lists, for the rare callers outside a hit.
    std::vector<NewBrick*> GetRowBricks(int rowIndex) const {
        std::vector<NewBrick*> bricks;
        GetRowBricks(rowIndex, bricks);
        return bricks;
    }
    std::vector<NewBrick*> GetColumnBricks(int columnIndex) const {
        std::vector<NewBrick*> bricks;
        GetColumnBricks(columnIndex, bricks);
        return bricks;
    }
    std::vector<NewBrick*> GetCrossBricks(int rowIndex, int columnIndex) const {
        std::vector<NewBrick*> bricks;
        GetCrossBricks(rowIndex, columnIndex, bricks);
        return bricks;
    }
    std::vector<NewBrick*> GetBombBricks(int rowIndex, int columnIndex) const {
        std::vector<NewBrick*> bricks;
        GetBombBricks(rowIndex, columnIndex, bricks);
        return bricks;
    }

    // The launcher's last ball of a volley is back: the endless and daily boards bring the next floor.
    // (A one-shot launcher ends its game there instead and never asks.)
    virtual void NextFloor() = 0;
};
