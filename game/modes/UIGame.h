// The endless game screen: holds the endless board and launcher, shows the score (the floor number),
// the best score and the coins, starts a fresh game from the checkpoint or resumes the saved one,
// plays the banners, sells the power-ups, takes the game over from the dead line and carries out what
// follows. It pauses the launcher while any pop-up floats over it.
#pragma once

#include <functional>
#include <string>

#include "game/playfield/BoardScreen.h"
#include "game/ui/UIDialog.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine
class Board;
class Player;

class UIGame : public UIDialog, public BoardScreen {
public:
    engine::GameObject* mDragGuide = nullptr;
    engine::TweenAnimation* mCheckpointAnim = nullptr;
    engine::TweenAnimation* mResumeChallengeAnim = nullptr;
    engine::TweenAnimation* mStartCheckpointAnim = nullptr;
    engine::Text* mStartCheckpointText = nullptr;
    engine::Text* mScore = nullptr;
    engine::Text* mBestScore = nullptr;
    engine::Text* mCoin = nullptr;
    Board* mBoard = nullptr;
    Player* mPlayer = nullptr;
    int mCurrentBallsNum = 1;
    int gameOverFloorIndex = -1;
    int mCurrentScore = 0;

    static constexpr int kBricksCutValuePrice = 20;
    static constexpr int kBricksCutRowPrice = 10;

    void Start() override {}
    void Update() override;
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override {}
    void SignInFloatSonDialog(UIFloatDialog* floatson) override;
    void SignOutFloatSonDialog(UIFloatDialog* floatson) override;

    // What its field asks and tells it.
    FieldBoard* GetFieldBoard() const override;
    Player* GetLauncher() const override { return mPlayer; }
    int CurrentBallsNum() const override { return mCurrentBallsNum; }
    void AddBall() override { ++mCurrentBallsNum; }
    void AfterBrickBreak() override { ShowCheckPoint(); }
    void ShowBrickBreak(engine::Vector3 position, engine::Color color) override;
    void GameOver(int overFloorIndex) override;
    void UpdateDataState() override;
    void CloseDragGuide() override;
    void UpdateState(int currentFloor) override;
    void ShowCheckPoint() override;
    void ShowResumeChallenge() override;
    void ShowStartCheckpoint(int checkpoint) override;

    void startNewGame();
    void PauseGame();
    void ResetDataState();
    void BricksCutValue();
    void BricksCutRow();
    void FallDownBalls();
    void BallsSpeedUp();
    void GameContinue();
    void GameRetry();
    void GameGiveUp();
    void GameBackHome(bool saveProgress);
    int GetCurrentFloor() const;

    // The banner texts, as the screen shows them.
    static std::string BestScoreText(int best) { return "Best :  " + std::to_string(best); }
    static std::string StartCheckpointText(int checkpoint) {
        return checkpoint > 1 ? "Level   " + std::to_string(checkpoint) + "   Checkpoint" : "";
    }

private:
    engine::Routine PlayBanner(engine::TweenAnimation* anim);
    void SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                     std::function<void(Board&)> use);
};
