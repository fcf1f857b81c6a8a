// A board that plays a level (80-unit cells): it lays out the level's first floors (at most ten) at
// once, brings them down in one entry move, and scores every brick a volley breaks with its place in
// the chain (the n-th break is worth 10 n). The level is cleared once its last floor is on the board
// and no brick is left; iron bricks never break and never keep a level from being cleared. The
// one-shot and daily boards are this board with their own cell range, screen and floors after the
// entry.
#pragma once

#include <vector>

#include "common/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/routine/Routine.h"
#include "game/data/LevelCell.h"
#include "game/playfield/FieldBoard.h"

class NewBrick;
class NewDoubleLife;
class NewFaker;
class NewRowlaser;
class NewColumnLaser;
class NewCrossLaser;
class LevelScreen;

class BoardLevel : public engine::Component, public FieldBoard {
public:
    using Floors = std::vector<std::vector<int>>;

    static constexpr int COLUMN_NUM = 7;
    static constexpr float CELL_SIZE = 80;
    static constexpr float START_Y = 790;
    // Floors shown at once; the column and cross lasers reach as many of the newest rows.
    static constexpr int MAX_SHOWN_FLOORS = 10;
    static constexpr int BREAK_POINTS = 10;

    engine::Transform* mBrickParent = nullptr;
    int mCurrentFloorIndex = 0;
    int mCurrentScore = 0;
    int mBreakBrickNumPerShoot = 0;
    Floors mBoardAllBrickList;
    Floors mBoardAllValueList;
    Floors mBoardBrickList;
    Floors mBoardValueList;
    std::vector<std::vector<engine::Ref<NewBrick>>> mAllBricks;
    std::vector<engine::Ref<NewDoubleLife>> mDoubleLifeList;
    std::vector<engine::Ref<NewFaker>> mFakerList;
    std::vector<engine::Ref<NewRowlaser>> mRowLaserList;
    std::vector<engine::Ref<NewColumnLaser>> mColumnLaserList;
    std::vector<engine::Ref<NewCrossLaser>> mCrossLaserList;
    engine::RoutineHandle mMoveFloorCoroutine;
    engine::RoutineHandle mFinishedGameCoroutine;  // the finishing routine, on a board that has one
    bool mFinishedGame = false;

    // Lays out the level (its type and value floors) and starts the entry move.
    void StartNewGame(const Floors& boardAllBrickList, const Floors& boardAllValueList);
    // Creates row mCurrentFloorIndex from one type floor and its value floor.
    void CreateCurrentFloor(const std::vector<int>& floorList, const std::vector<int>& brickValueList);
    int GetRemainRow() const;
    bool CheckFinishGame();
    virtual void RemoveRowBrick(int rowFrom, int rowNum);
    void BricksCutValue();
    void BricksCutRow();
    void SetAllBrickCollider(bool isOn);
    void UpdateSituation();
    void UpdateAllBrickWarningState();
    void DestroyAllChild();

    // What the cell objects and the launcher ask and tell the board.
    int GetCurrentFloor() const override { return mCurrentFloorIndex; }
    void RemoveBrickItem(int row, int column) override;
    void RemoveOtherItem(int row, int column) override;
    void UpdateBrickValue(int row, int column) override;
    void SetBrickValue(int row, int column, int value) override;
    using FieldBoard::GetColumnBricks;
    using FieldBoard::GetCrossBricks;
    using FieldBoard::GetRowBricks;
    void GetRowBricks(int rowIndex, std::vector<NewBrick*>& bricks) const override;
    void GetColumnBricks(int columnIndex, std::vector<NewBrick*>& bricks) const override;
    void GetCrossBricks(int rowIndex, int columnIndex, std::vector<NewBrick*>& bricks) const override;

protected:
    // The cell codes this board accepts.
    virtual LevelBoard Cells() const = 0;
    // The game screen this board reports to; null when there is none.
    virtual LevelScreen* Screen() const = 0;
    // Waits (0.3 s first for a single floor, then while a pop-up floats over the screen), then, unless
    // the game is over, moves the board down by floor rows.
    engine::Routine MoveToCurrentFloor(int floor, Callback finishCallback);

private:
    void ForgetCells();
    bool HasCell(int row, int column) const;
};
