// What the two level game screens (the one-shot levels and the daily game) have in common: a level
// board and launcher, the score rolling up with each break, the remaining rows, the coins, the
// power-ups sold through the pay-confirm pop-up, the pause pop-up on the back key, the launcher held
// while any pop-up floats over the screen, and giving a game up. Each screen starts its own level and
// says what a win, a loss and leaving mean.
#pragma once

#include <functional>
#include <string>

#include "game/modes/LevelScreen.h"
#include "game/playfield/FieldScreen.h"
#include "game/ui/GameScreen.h"

namespace engine {
class Text;
}  // namespace engine
class BoardLevel;

class UIGameLevel : public GameScreen, public FieldScreen, public LevelScreen {
public:
    static constexpr int BALLS_PER_LEVEL = 100;
    static constexpr float SCORE_ROLL_SECONDS = 1.0f;
    static constexpr float SCORE_ROLL_STEP = 0.02f;
    static constexpr int kPauseType = 1;  // the pause pop-up without the keep-the-board home button
    static constexpr int kBricksCutValuePrice = 20;
    static constexpr int kBricksCutRowPrice = 10;

    engine::GameObject* mDragGuide = nullptr;
    engine::Text* mRemainRow = nullptr;
    engine::Text* mScore = nullptr;
    engine::Text* mCoin = nullptr;
    engine::RoutineHandle mStarProgressCoroutine;
    int mCurrentScore = 0;
    int mCurrentBallsNum = BALLS_PER_LEVEL;
    int gameOverFloorIndex = -1;
    bool mFinishedGame = false;

    void Start() override {}
    void Update() override;
    void BeforeShow() override;
    void SignInFloatSonDialog(UIFloatDialog* floatson) override;
    void SignOutFloatSonDialog(UIFloatDialog* floatson) override;

    // The screen's own board.
    virtual BoardLevel* GetLevelBoard() const = 0;

    // What its field asks and tells it.
    FieldBoard* GetFieldBoard() const override;
    int CurrentBallsNum() const override { return mCurrentBallsNum; }
    void AddBall() override { ++mCurrentBallsNum; }
    void ShowBrickBreak(engine::Vector3 position, engine::Color color) override;
    void UpdateDataState() override;
    void CloseDragGuide() override;

    // What its board asks.
    bool GetPauseState() const override { return !floatSonDialog.empty(); }
    bool IsGameFinished() const override { return mFinishedGame; }

    // What the pop-ups, home and the root controller ask of it.
    FieldScreen* Field() override { return this; }
    void GameRetry() override;

    // Starts the screen's level afresh.
    virtual void startNewGame() = 0;
    void PauseGame();
    void BricksCutValue();
    void BricksCutRow();
    void BallsSpeedUp();
    void FallDownBalls();
    void GameGiveUp();

    static std::string RemainRowText(int remainRow);

protected:
    // Clears the score, the remaining rows, the launcher's count and the finished state for a new game.
    void ResetGame();
    // Shows the rows still to enter (hidden once none are left).
    void ShowRemainRow(int remainRow);
    // Shows the score, rolling up to it from the one shown when roll is set and the screen is up; a
    // screen that has been left shows it at once.
    void ShowScoreOf(int currentScore, bool roll);

private:
    void SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                     std::function<void(BoardLevel&)> use);
    engine::Routine StarProgress(int toScore);
    void ShowScore();
};
