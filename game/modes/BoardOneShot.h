// The board of a one-shot level: it lays out the level's first floors (at most ten) at once from the
// level text, brings them down in one entry move and never moves again. Every brick the volley
// breaks scores with its place in the chain (the n-th break is worth 10 n) and counts towards the
// completion rate; bomb bricks break the bricks around them, iron bricks never break and never keep
// a level from being cleared.
#pragma once

#include <vector>

#include "common/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/routine/Routine.h"
#include "game/playfield/FieldBoard.h"

class NewBrick;
class NewDoubleLife;
class NewFaker;
class NewRowlaser;
class NewColumnLaser;
class NewCrossLaser;
class UIGameOneShot;

class BoardOneShot : public engine::Component, public FieldBoard {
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
    engine::RoutineHandle mFinishedGameCoroutine;  // this board never starts one
    bool mFinishedGame = false;

    // Lays out the level (its type and value floors) and starts the entry move.
    void StartNewGame(const Floors& boardAllBrickList, const Floors& boardAllValueList);
    // Creates row mCurrentFloorIndex from one type floor and its value floor.
    void CreateCurrentFloor(const std::vector<int>& floorList, const std::vector<int>& brickValueList);
    int GetRemainRow() const;
    int GetScore() const { return mCurrentScore; }
    int GetBreakBrickNumPerShoot() const { return mBreakBrickNumPerShoot; }
    bool CheckFinishGame();
    void RemoveRowBrick(int rowFrom, int rowNum);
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
    std::vector<NewBrick*> GetRowBricks(int rowIndex) const override;
    std::vector<NewBrick*> GetColumnBricks(int columnIndex) const override;
    std::vector<NewBrick*> GetCrossBricks(int rowIndex, int columnIndex) const override;
    std::vector<NewBrick*> GetBombBricks(int rowIndex, int columnIndex) const override;
    std::vector<NewBrick*> GetAroundBricks(int rowIndex, int columnIndex) const;
    // A level never brings another floor: the launcher ends the game instead.
    void NextFloor() override {}

private:
    engine::Routine MoveToCurrentFloor(int floor, Callback finishCallback);
    void ForgetCells();
    bool HasCell(int row, int column) const;
    static UIGameOneShot* Screen();
};
