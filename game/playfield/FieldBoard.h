// The board as its cell objects and the launcher see it, whatever the mode: the cell reports of
// bricks and items, the line queries of the lasers and property bricks, and the end of a volley.
// The endless board implements it here; the level boards implement it beside their screens.
#pragma once

#include <vector>

class NewBrick;

class FieldBoard {
public:
    virtual ~FieldBoard() = default;

    // The index of the newest row.
    virtual int GetCurrentFloor() const = 0;

    // Cell reports: a brick broke, an item left, a brick lost a point or took a new number.
    virtual void RemoveBrickItem(int row, int column) = 0;
    virtual void RemoveOtherItem(int row, int column) = 0;
    virtual void UpdateBrickValue(int row, int column) = 0;
    virtual void SetBrickValue(int row, int column, int value) = 0;

    // The live bricks a row, column or cross laser reaches, written over `bricks` (the caller keeps
    // the list and hands it in again, so a hit in play allocates nothing once the list is grown).
    virtual void GetRowBricks(int rowIndex, std::vector<NewBrick*>& bricks) const = 0;
    virtual void GetColumnBricks(int columnIndex, std::vector<NewBrick*>& bricks) const = 0;
    virtual void GetCrossBricks(int rowIndex, int columnIndex, std::vector<NewBrick*>& bricks) const = 0;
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
