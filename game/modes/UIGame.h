// The endless game screen: holds the endless board and launcher, shows the score (the floor number),
// the best score and the coins, starts a fresh game from the checkpoint or resumes the saved one,
// plays the banners, sells the power-ups, takes the game over from the dead line and carries out what
// follows. It pauses the launcher while any pop-up floats over it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/LifeToken.h"
#include "game/playfield/BoardScreen.h"
#include "game/ui/GameScreen.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine
class Board;
class Player;
class UITipOneShot;

class UIGame : public GameScreen, public BoardScreen {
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
    // The stored best score as this game began: a game ending above it set a new best.
    int mBestBeforeGame = 0;

    static constexpr int kBricksCutValuePrice = 20;
    static constexpr int kBricksCutRowPrice = 10;
    // A game lost at this floor or below is offered the one-shot levels.
    static constexpr int kOneShotOfferFloor = 300;

    engine::Ref<UITipOneShot> uiTipOneShot;  // the one-shot offer it opened; empty once closed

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

    // What the pop-ups, home and the root controller ask of it.
    FieldScreen* Field() override { return this; }
    void GameBackHome(bool saveProgress) override;
    void GameContinue() override;
    void GameRetry() override;
    // The continue pop-up.
    void OneMoreChanceRanOut() override;
    // The one-shot offer for a game lost low enough.
    void OfferAfterLoss() override;
    // This game's score against the best, which every floor has already offered to the store.
    std::optional<FinalScore> LostGameScore() const override;
    std::string PlayTimesEvent() const override { return "PlayEndless"; }
    std::string OneMoreChanceVideoEvent() const override { return "PlayOneMoreChanceWatchVideo"; }

    void startNewGame();
    void PauseGame();
    void ResetDataState();
    void BricksCutValue();
    void BricksCutRow();
    void FallDownBalls();
    void BallsSpeedUp();
    void GameGiveUp();
    int GetCurrentFloor() const;
    // Opens the one-shot offer unless it is already open.
    void ShowTipOneShot();

    // The banner text, as the screen shows it.
    static std::string BestScoreText(int best) { return ::BestScoreText(best); }

private:
    engine::Routine PlayBanner(engine::TweenAnimation* anim);
    void SellPowerUp(const std::string& desc, int price, const std::string& analyticsKey,
                     std::function<void(Board&)> use);
};
