// The endless board: a grid seven cells wide that grows one row per floor. It generates and creates
// each new floor, moves the grid down after every volley, saves every cell's code and value and
// decides when a checkpoint is earned; its grid answers the lasers' row, column and cross queries.
#pragma once

#include <span>
#include <vector>

#include "common/Callback.h"
#include "engine/assets/TemplatePool.h"
#include "engine/core/GameObject.h"
#include "game/playfield/FieldBoard.h"

class BoardScreen;

class Board : public engine::Component, public FieldBoard {
public:
    static constexpr float CELL_SIZE = 100;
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

    Board() : FieldBoard(COLUMN_REACH) {}

    int mLastFloorBrickNum = 0;
    // The bricks and items that left the board, kept to make the coming floors from: a floor change
    // then builds nothing new.
    engine::TemplatePool mPool{*this};

    // Game set-up, called by the endless screen.
    void StartCheckPointNewGame(int checkPoint);
    void StartNewGame(const Floors& boardBrickList, const Floors& boardValueList);
    void ContinueGame(int rowFrom);
    void BricksCutValue();
    void BricksCutRow();
    void DestroyAllChild();
    void SaveProgress();
    bool ShowCheckPoint();
    int GetCurrentFloorBrickNum() const;

    // Called by the launcher when the last ball of a volley is back.
    void NextFloor() override;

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
    // Appends the row (the given lists fitted to seven cells; a missing value is the floor number)
    // and creates the cell objects of row mCurrentFloorIndex.
    void CreateCurrentFloor(std::span<const int> floorList, std::span<const int> brickValueList);

private:
    void DoCreateCurrentFloor();
    void MoveToCurrentFloor(int floor, Callback finishCallback);
    void UpdateSituation();
    void UpdateAllBrickWarningState();
    void SetAllBrickCollider(bool isOn);
    void DoWaitFor(float time, Callback callback);
    engine::Routine WaitFor(float time, Callback callback);
    void RemoveRowBrick(int rowFrom, int rowNum);
    // Puts the board at its start position, stops a pending move and empties the grid.
    void ResetBoard();
    static BoardScreen* Screen();

    // The floor being made, in lists that keep their room from floor to floor.
    std::vector<int> mNewFloorCodes;
    std::vector<int> mNewFloorValues;
};
