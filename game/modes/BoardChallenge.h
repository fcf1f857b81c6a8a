// The board of a daily game: the level board taking cell codes -4 to 14 (the property and iron bricks
// of the one-shot levels are empty cells here). After every volley it moves down one floor and the
// level's next floor enters at the top, until the level has none left; the game is won once every
// floor has entered and no brick is left, through a finishing routine that waits for the pop-ups
// over the screen to close.
#pragma once

#include "game/modes/BoardLevel.h"

class UIGameChallenge;

class BoardChallenge : public BoardLevel {
public:
    // The launcher's volley is back: the next floor, or the win of a cleared level.
    void NextFloor() override;
    // Creates the level floor with index mCurrentFloorIndex at that row, the top of the board.
    void DoCreateCurrentFloor();
    void RemoveRowBrick(int rowFrom, int rowNum) override;
    // After the one-more-chance: the row that reached the dead line and the two above it go.
    void ContinueGame(int overFloorIndex);

protected:
    LevelBoard Cells() const override { return LevelBoard::Daily; }
    LevelScreen* Screen() const override;

private:
    static constexpr int kContinueRows = 3;

    static UIGameChallenge* Game();
    void StartFinishing();
    engine::Routine FinishGame();
    int LevelFloors() const { return static_cast<int>(mBoardAllBrickList.size()); }
};
