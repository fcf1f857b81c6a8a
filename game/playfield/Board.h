// The endless board: a grid seven cells wide that grows one row per floor. It generates and creates
// each new floor, moves the grid down after every volley, keeps every cell's code and value for the
// save, answers the lasers' row, column and cross queries and decides when a checkpoint is earned.
#pragma once

#include <vector>

#include "common/Callback.h"
#include "engine/assets/TemplatePool.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "game/playfield/FieldBoard.h"

class NewBrick;
class NewDoubleLife;
class NewFaker;
class NewRowlaser;
class NewColumnLaser;
class NewCrossLaser;
class BoardScreen;

class Board : public engine::Component, public FieldBoard {
public:
    using Floors = std::vector<std::vector<int>>;

    static constexpr int COLUMN_NUM = 7;
    static constexpr float CELL_SIZE = 100;
    // Where the board rectangle stands when a game starts (its anchored vertical position).
    static constexpr float START_Y = 790;
    // The column laser reaches only this many of the newest rows.
    static constexpr int COLUMN_REACH = 9;
    // Rows standing above the dead line after a floor move (the newest down to the warning row).
    static constexpr int LIVE_ROWS = 8;

    // Cell codes of the endless board.
    static constexpr int CODE_EMPTY = 0;
    static constexpr int CODE_BRICK = 1;
    static constexpr int CODE_ADD_BALL = 2;
    static constexpr int CODE_ADD_COIN = 3;
    static constexpr int CODE_DOUBLE_LIFE = 5;
    static constexpr int CODE_FAKER = 6;
    static constexpr int CODE_ROW_LASER = 8;
    static constexpr int CODE_COLUMN_LASER = 9;
    static constexpr int CODE_CROSS_LASER = 10;

    engine::Transform* mBrickParent = nullptr;
    int mCurrentFloorIndex = 0;
    int mLastFloorBrickNum = 0;
    Floors mBoardBrickList;
    Floors mBoardValueList;
    std::vector<std::vector<engine::Ref<NewBrick>>> mAllBricks;
    std::vector<engine::Ref<NewDoubleLife>> mDoubleLifeList;
    std::vector<engine::Ref<NewFaker>> mFakerList;
    std::vector<engine::Ref<NewRowlaser>> mRowLaserList;
    std::vector<engine::Ref<NewColumnLaser>> mColumnLaserList;
    std::vector<engine::Ref<NewCrossLaser>> mCrossLaserList;
    // The bricks and items that left the board, kept to make the coming floors from: a floor change
    // then builds nothing new.
    engine::TemplatePool mPool{*this};
    // Rows of earlier games, emptied: a new floor's stored rows are made from them while there are
    // any, so a floor change allocates no rows until a game outgrows every earlier one.
    Floors mSpareCodeRows;
    Floors mSpareValueRows;
    std::vector<std::vector<engine::Ref<NewBrick>>> mSpareBrickRows;

    // Game set-up, called by the endless screen.
    void StartCheckPointNewGame(int checkPoint);
    void StartNewGame(const Floors& boardBrickList, const Floors& boardValueList);
    void ContinueGame(int rowFrom);
    void BricksCutValue();
    void BricksCutRow();
    void DestroyAllChild();
    void SaveProgress();
    bool ShowCheckPoint();
    int GetCurrentFloor() const override { return mCurrentFloorIndex; }
    int GetCurrentFloorBrickNum() const;

    // Called by the launcher when the last ball of a volley is back.
    void NextFloor() override;

    // Cell reports from bricks and items.
    void RemoveBrickItem(int row, int column) override;
    void RemoveOtherItem(int row, int column) override;
    void UpdateBrickValue(int row, int column) override;
    void SetBrickValue(int row, int column, int value) override;

    // Queries of the lasers and laser bricks (a bomb breaks nothing around it on this board).
    using FieldBoard::GetColumnBricks;
    using FieldBoard::GetCrossBricks;
    using FieldBoard::GetRowBricks;
    void GetRowBricks(int rowIndex, std::vector<NewBrick*>& bricks) const override;
    void GetColumnBricks(int columnIndex, std::vector<NewBrick*>& bricks) const override;
    void GetCrossBricks(int rowIndex, int columnIndex, std::vector<NewBrick*>& bricks) const override;
    std::vector<NewBrick*> GetAroundBricks(int rowIndex, int columnIndex) const;

    // Item guides: true the first time ever each is asked.
    bool showAddBallGuide();
    bool showDoubleLifeGuide();
    bool showFakerGuide();

    // Floor generation for the row mCurrentFloorIndex, in the order of its draws: codes (brick count,
    // bricks, tools), then values.
    std::vector<int> GetFloorList() const;
    // The same into `floorList`, which keeps its room.
    void MakeFloorList(std::vector<int>& floorList) const;
    int GetRandomBrickNum() const;
    static void AddBricks(std::vector<int>& floorList, int brickNum);
    void AddTools(std::vector<int>& floorList) const;
    static void InsertIntoFloorList(std::vector<int>& floorList, int toolId);
    std::vector<int> GetFloorValueList(const std::vector<int>& floorList) const;
    void MakeFloorValueList(const std::vector<int>& floorList, std::vector<int>& values) const;
    // Appends the rows (the given lists, fitted to seven cells, become them) and creates the cell
    // objects of row mCurrentFloorIndex.
    void CreateCurrentFloor(std::vector<int> floorList, std::vector<int> brickValueList);

private:
    void DoCreateCurrentFloor();
    void MoveToCurrentFloor(int floor, Callback finishCallback);
    void UpdateSituation();
    void UpdateAllBrickWarningState();
    void SetAllBrickCollider(bool isOn);
    void UpdateDoubleLifesState();
    void UpdateFakersState();
    void UpdateRowLasersState();
    void UpdateColumnLasersState();
    void UpdateCrossLasersState();
    void DoWaitFor(float time, Callback callback);
    engine::Routine WaitFor(float time, Callback callback);
    void RemoveRowBrick(int rowFrom, int rowNum);
    // Puts the board at its start position, stops a pending move and empties every list.
    void ResetBoard();
    std::vector<NewBrick*> LiveBricks() const;
    // Calls visit on every brick on the board, oldest row first, without making a list of them; the
    // visit must not add or remove bricks other than the one it is given.
    template <class Visit>
    void ForEachLiveBrick(Visit visit) const;
    bool HasLiveBrick() const;
    // Drops every row, value and item list (the objects themselves are left to the caller); the rows
    // are kept empty, with their room, for the floors of the next game.
    void ForgetCells();
    NewBrick* BrickAt(int row, int column) const;
    bool HasCell(int row, int column) const;
    static BoardScreen* Screen();
};
