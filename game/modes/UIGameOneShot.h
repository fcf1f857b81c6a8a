// The one-shot game screen: holds the level board and launcher, starts the current level (its text
// from the root controller, its target from the configuration line), shows the level, the score
// rolling up with each break, the remaining rows, the bricks broken against the target and the coins,
// and brings up the result once the volley is back. Retry keeps the level; every other way out moves
// on to the next. It pauses the launcher while any pop-up floats over it.
#pragma once

#include <functional>
#include <string>

#include "game/modes/LevelScreen.h"
#include "game/playfield/FieldScreen.h"
#include "game/ui/UIDialog.h"

namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine
class BoardOneShot;
class PlayerOneShot;

class UIGameOneShot : public UIDialog, public FieldScreen, public LevelScreen {
public:
    static constexpr int BALLS_PER_LEVEL = 100;
    static constexpr float SCORE_ROLL_SECONDS = 1.0f;
    static constexpr float SCORE_ROLL_STEP = 0.02f;
    static constexpr float RESULT_DELAY = 0.5f;
    static constexpr int kPauseType = 1;  // the pause pop-up without the keep-the-board home button
    static constexpr int kBricksCutValuePrice = 20;
    static constexpr int kBricksCutRowPrice = 10;

    engine::GameObject* mDragGuide = nullptr;
    engine::TweenAnimation* mCheckpointAnim = nullptr;
    engine::Text* mRemainRow = nullptr;
    engine::Text* mScore = nullptr;
    engine::Text* mCoin = nullptr;
    engine::RoutineHandle mStarProgressCoroutine;
    BoardOneShot* mBoard = nullptr;
    PlayerOneShot* mPlayer = nullptr;
    int mCurrentScore = 0;
    int mCurrentBallsNum = BALLS_PER_LEVEL;
    int gameOverFloorIndex = -1;
    int mTargetBrickNum = 0;
    bool mFinishedGame = false;
    int OneShotContinuousLevels = 0;
    // The level number, the bricks broken against the target and the completion rate so far, as the
    // head-up display shows them.
    engine::Text* mLevelText = nullptr;
    engine::Text* mTargetText = nullptr;
    engine::Image* mRateFill = nullptr;  // filled from the left up to the rate, full at 100 %
    engine::Text* mRateText = nullptr;

    void Start() override {}
    void Update() override;
    void BeforeShow() override;
    void AfterClose() override;
    void SignInFloatSonDialog(UIFloatDialog* floatson) override;
    void SignOutFloatSonDialog(UIFloatDialog* floatson) override;

    // What its field asks and tells it.
    FieldBoard* GetFieldBoard() const override;
    Player* GetLauncher() const override;
    int CurrentBallsNum() const override { return mCurrentBallsNum; }
    void AddBall() override { ++mCurrentBallsNum; }
    void AfterBrickBreak() override { ShowCheckPoint(); }
    void ShowBrickBreak(engine::Vector3 position, engine::Color color) override;
    // A level never ends at the dead line.
    void GameOver(int /*overFloorIndex*/) override {}
    void UpdateDataState() override;
    void CloseDragGuide() override;

    void startNewGame();
    void PauseGame();
    void UpdateState(int currentScore, int remainRow, bool runProgress) override;
    void ShowOneShotWin();
    void ShowCheckPoint();
    int GetCompleteBrickRate() const;
    bool GetPauseState() const override { return !floatSonDialog.empty(); }
    bool IsGameFinished() const override { return mFinishedGame; }
    void BricksCutValue();
    void BricksCutRow();
    void BallsSpeedUp();
    void FallDownBalls();
    void GameGiveUp();
    void GameRetry();
    void GameBackHome();
    void NextLevel();

    static std::string RemainRowText(int remainRow);
    static std::string LevelText(int levelIndex) { return "Level " + std::to_string(levelIndex + 1); }
    static std::string TargetText(int broken, int target) {
        return "Target  " + std::to_string(broken) + " / " + std::to_string(target);
    }

private:
    void SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                     std::function<void(BoardOneShot&)> use);
    engine::Routine StarProgress(int toScore);
    engine::Routine PlayCheckpointBanner();
    engine::Routine ShowWinAfterDelay();
    void ShowScore();
    void ShowTarget();
};
