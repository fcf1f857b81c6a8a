// A board that plays a level (80-unit cells): it lays out the level's first floors (at most ten) at
// once, brings them down in one entry move, and scores every brick a volley breaks with its place in
// the chain (the n-th break is worth 10 n). The level is cleared once its last floor is on the board
// and no brick is left; iron bricks never break and never keep a level from being cleared. The
// one-shot and daily boards are this board with their own cell range, screen and floors after the
// entry.
#pragma once

#include <span>
#include <vector>

#include "common/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/data/LevelCell.h"
#include "game/playfield/FieldBoard.h"

class LevelScreen;

class BoardLevel : public engine::Component, public FieldBoard {
public:
    static constexpr float CELL_SIZE = 80;
    // Floors shown at once; the column and cross lasers reach as many of the newest rows.
    static constexpr int MAX_SHOWN_FLOORS = 10;
    static constexpr int BREAK_POINTS = 10;

    BoardLevel() : FieldBoard(MAX_SHOWN_FLOORS) {}

    int mCurrentScore = 0;
    int mBreakBrickNumPerShoot = 0;
    // The level's floors; those on the board are in the grid.
    Floors mBoardAllBrickList;
    Floors mBoardAllValueList;
    engine::RoutineHandle mMoveFloorCoroutine;
    engine::RoutineHandle mFinishedGameCoroutine;  // the finishing routine, on a board that has one
    bool mFinishedGame = false;

    // Lays out the level (its type and value floors) and starts the entry move.
    void StartNewGame(const Floors& boardAllBrickList, const Floors& boardAllValueList);
    // Creates row mCurrentFloorIndex from one type floor and its value floor.
    void CreateCurrentFloor(std::span<const int> floorList, std::span<const int> brickValueList);
    int GetRemainRow() const;
    bool CheckFinishGame();
    virtual void RemoveRowBrick(int rowFrom, int rowNum);
    void BricksCutValue();
    void BricksCutRow();
    void SetAllBrickCollider(bool isOn);
    void UpdateSituation();
    void UpdateAllBrickWarningState();
    void DestroyAllChild();

    // A brick broke: it scores before its cell is cleared.
    void RemoveBrickItem(int row, int column) override;

protected:
    // The cell codes this board accepts.
    virtual LevelBoard Cells() const = 0;
    // The game screen this board reports to; null when there is none.
    virtual LevelScreen* Screen() const = 0;
    // Waits (0.3 s first for a single floor, then while a pop-up floats over the screen), then, unless
    // the game is over, moves the board down by floor rows.
    engine::Routine MoveToCurrentFloor(int floor, Callback finishCallback);
};
