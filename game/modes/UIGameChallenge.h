// The daily game screen: plays the day's level that the calendar chose (the root controller's
// mChallengeLevel) floor by floor with its board and launcher, shows the remaining rows, the score
// rolling up with each break and the coins. A win marks the day complete in the calendar record and
// opens the win pop-up; a brick at the dead line opens the one-more-chance offer, and after it the
// lose pop-up. It pauses the launcher while any pop-up floats over it.
#pragma once

#include <functional>
#include <string>

#include "game/modes/LevelScreen.h"
#include "game/playfield/FieldScreen.h"
#include "game/ui/UIDialog.h"

namespace engine {
class Text;
}  // namespace engine
class BoardChallenge;
class PlayerChallenge;

class UIGameChallenge : public UIDialog, public FieldScreen, public LevelScreen {
public:
    static constexpr int BALLS_PER_LEVEL = 100;
    static constexpr float WIN_DELAY = 0.5f;
    static constexpr int kPauseType = 1;  // the pause pop-up without the keep-the-board home button
    static constexpr int kBricksCutValuePrice = 20;
    static constexpr int kBricksCutRowPrice = 10;

    engine::GameObject* mDragGuide = nullptr;
    engine::Text* mRemainRow = nullptr;
    engine::Text* mScore = nullptr;
    engine::Text* mCoin = nullptr;
    engine::RoutineHandle mStarProgressCoroutine;
    BoardChallenge* mBoard = nullptr;
    PlayerChallenge* mPlayer = nullptr;
    int mCurrentScore = 0;
    int mCurrentBallsNum = BALLS_PER_LEVEL;
    int gameOverFloorIndex = -1;
    bool mFinishedGame = false;

    void Start() override {}
    void Update() override;
    void BeforeShow() override;
    void SignInFloatSonDialog(UIFloatDialog* floatson) override;
    void SignOutFloatSonDialog(UIFloatDialog* floatson) override;

    // What its field asks and tells it.
    FieldBoard* GetFieldBoard() const override;
    Player* GetLauncher() const override;
    int CurrentBallsNum() const override { return mCurrentBallsNum; }
    void AddBall() override { ++mCurrentBallsNum; }
    void AfterBrickBreak() override { CheckGameWin(); }
    void ShowBrickBreak(engine::Vector3 position, engine::Color color) override;
    void GameOver(int overFloorIndex) override;
    void UpdateDataState() override;
    void CloseDragGuide() override;

    // What its board asks and tells it.
    void UpdateState(int currentScore, int remainRow, bool runProgress) override;
    bool GetPauseState() const override { return !floatSonDialog.empty(); }
    bool IsGameFinished() const override { return mFinishedGame; }

    void startNewGame();
    void PauseGame();
    bool CheckGameWin();
    // The board's finishing routine: the day is complete, and the win pop-up follows.
    void ShowGameWin();
    void GameWin();
    // The one-more-chance offer was taken: the bricks at the dead line go and the game goes on.
    void GameContinue();
    void BricksCutValue();
    void BricksCutRow();
    void BallsSpeedUp();
    void FallDownBalls();
    void GameGiveUp();
    void GameRetry();
    void GameBackHome();

private:
    void SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                     std::function<void(BoardChallenge&)> use);
    engine::Routine StarProgress(int toScore);
    engine::Routine WinAfterDelay();
    void ShowScore();
};
