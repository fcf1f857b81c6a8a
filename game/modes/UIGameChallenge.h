// The daily game screen: plays the day's level that the calendar chose (the root controller's
// mChallengeLevel) floor by floor with its board and launcher, shows the remaining rows, the score
// rolling up with each break and the coins. A win marks the day complete in the calendar record and
// opens the win pop-up; a brick at the dead line opens the one-more-chance offer, and after it the
// lose pop-up. It pauses the launcher while any pop-up floats over it.
#pragma once

#include "engine/core/LifeToken.h"
#include "game/modes/UIGameLevel.h"

class BoardChallenge;
class PlayerChallenge;
class UIDailyChallengeLose;
class UIDailyChallengeWin;

class UIGameChallenge : public UIGameLevel {
public:
    static constexpr float WIN_DELAY = 0.5f;

    BoardChallenge* mBoard = nullptr;
    PlayerChallenge* mPlayer = nullptr;
    // The win and lose pop-ups it opened; each reads empty once closed.
    engine::Ref<UIDailyChallengeWin> uiDailyChallengeWin;
    engine::Ref<UIDailyChallengeLose> uiDailyChallengeLose;

    BoardLevel* GetLevelBoard() const override;

    // What its field asks and tells it.
    Player* GetLauncher() const override;
    void AfterBrickBreak() override { CheckGameWin(); }
    void GameOver(int overFloorIndex) override;

    // What its board asks and tells it.
    void UpdateState(int currentScore, int remainRow, bool runProgress) override;

    // What the pop-ups, home and the root controller ask of it.
    // Gives the game up.
    void GameBackHome(bool keepBoard) override;
    // The one-more-chance offer was taken: the bricks at the dead line go and the game goes on.
    void GameContinue() override;
    // The lose pop-up.
    void OneMoreChanceRanOut() override;
    // This screen's balance and the calendar's.
    void RefreshCoins() override;
    std::string OneMoreChanceVideoEvent() const override { return "ChallengeOneMoreChanceWatchVideo"; }

    void startNewGame() override;
    bool CheckGameWin();
    // The board's finishing routine: the day is complete, and the win pop-up follows.
    void ShowGameWin();
    // Opens the win pop-up with the final score.
    void GameWin();

private:
    engine::Routine WinAfterDelay();
};
