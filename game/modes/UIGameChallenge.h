// The daily game screen: plays the day's level that the calendar chose (the root controller's
// mChallengeLevel) floor by floor with its board and launcher, shows the remaining rows, the score
// rolling up with each break and the coins. A win marks the day complete in the calendar record and
// opens the win pop-up; a brick at the dead line opens the one-more-chance offer, and after it the
// lose pop-up. It pauses the launcher while any pop-up floats over it.
#pragma once

#include "game/modes/UIGameLevel.h"

class BoardChallenge;
class PlayerChallenge;

class UIGameChallenge : public UIGameLevel {
public:
    static constexpr float WIN_DELAY = 0.5f;

    BoardChallenge* mBoard = nullptr;
    PlayerChallenge* mPlayer = nullptr;

    BoardLevel* GetLevelBoard() const override;

    // What its field asks and tells it.
    Player* GetLauncher() const override;
    void AfterBrickBreak() override { CheckGameWin(); }
    void GameOver(int overFloorIndex) override;

    // What its board asks and tells it.
    void UpdateState(int currentScore, int remainRow, bool runProgress) override;

    void startNewGame() override;
    bool CheckGameWin();
    // The board's finishing routine: the day is complete, and the win pop-up follows.
    void ShowGameWin();
    void GameWin();
    // The one-more-chance offer was taken: the bricks at the dead line go and the game goes on.
    void GameContinue();
    void GameBackHome();

private:
    engine::Routine WinAfterDelay();
};
