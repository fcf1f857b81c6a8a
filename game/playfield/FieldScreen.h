// The game screen that hosts a play field, as the field sees it: the board and launcher it owns, its
// ball count, and what the field tells it (a ball gained, a brick broken, a brick at the dead line,
// coins changed, the first shot). The endless, daily and one-shot screens each implement it.
#pragma once

#include "engine/core/Vector.h"

class FieldBoard;
class Player;

class FieldScreen {
public:
    virtual ~FieldScreen() = default;

    virtual FieldBoard* GetFieldBoard() const = 0;
    virtual Player* GetLauncher() const = 0;

    // Balls per volley.
    virtual int CurrentBallsNum() const = 0;
    // An extra-ball pickup was collected: the next volley has one ball more.
    virtual void AddBall() = 0;
    // After a brick broke: the mode's check (checkpoint, level won).
    virtual void AfterBrickBreak() = 0;
    // The burst of a breaking or halved brick, in this mode's look.
    virtual void ShowBrickBreak(engine::Vector3 position, engine::Color color) = 0;
    // A brick of this row reached the dead line.
    virtual void GameOver(int overFloorIndex) = 0;
    // The coin balance changed.
    virtual void UpdateDataState() = 0;
    // The launcher fired: the aiming hint goes.
    virtual void CloseDragGuide() = 0;
};
