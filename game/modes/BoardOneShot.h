// The board of a one-shot level: the level board taking every cell code, bomb bricks breaking the
// bricks around them; after its entry move it never moves again. Every break counts towards the
// completion rate.
#pragma once

#include "game/modes/BoardLevel.h"

class UIGameOneShot;

class BoardOneShot : public BoardLevel {
public:
    int GetScore() const { return mCurrentScore; }
    int GetBreakBrickNumPerShoot() const { return mBreakBrickNumPerShoot; }

    using FieldBoard::GetBombBricks;
    void GetBombBricks(int rowIndex, int columnIndex, std::vector<NewBrick*>& bricks) const override;
    // A level never brings another floor: the launcher ends the game instead.
    void NextFloor() override {}

protected:
    LevelBoard Cells() const override { return LevelBoard::OneShot; }
    LevelScreen* Screen() const override;
};
