// The one-shot game screen: holds the level board and launcher, starts the current level (its text
// from the root controller, its target from the configuration line), shows the level, the score
// rolling up with each break, the remaining rows, the bricks broken against the target and the coins,
// and brings up the result once the volley is back. Retry keeps the level; every other way out moves
// on to the next. It pauses the launcher while any pop-up floats over it.
#pragma once

#include <string>

#include "engine/core/LifeToken.h"
#include "game/modes/UIGameLevel.h"

namespace engine {
class Image;
class TweenAnimation;
}  // namespace engine
class BoardOneShot;
class PlayerOneShot;
class UIOneShotWin;

class UIGameOneShot : public UIGameLevel {
public:
    static constexpr float RESULT_DELAY = 0.5f;

    engine::TweenAnimation* mCheckpointAnim = nullptr;
    BoardOneShot* mBoard = nullptr;
    PlayerOneShot* mPlayer = nullptr;
    int mTargetBrickNum = 0;
    int OneShotContinuousLevels = 0;
    // The level number, the bricks broken against the target and the completion rate so far, as the
    // head-up display shows them.
    engine::Text* mLevelText = nullptr;
    engine::Text* mTargetText = nullptr;
    engine::Image* mRateFill = nullptr;  // filled from the left up to the rate, full at 100 %
    engine::Text* mRateText = nullptr;
    engine::Ref<UIOneShotWin> uiOneShotWin;  // the result it opened; empty once closed

    void BeforeShow() override;
    void AfterClose() override;

    BoardLevel* GetLevelBoard() const override;

    // What its field asks and tells it.
    Player* GetLauncher() const override;
    void AfterBrickBreak() override { ShowCheckPoint(); }
    // A level never ends at the dead line.
    void GameOver(int /*overFloorIndex*/) override {}

    // What the pop-ups, home and the root controller ask of it.
    // Moves on to the next level.
    void GameBackHome(bool keepBoard) override;
    // A level is never lost: nothing goes on and nothing follows.
    void GameContinue() override {}
    void OneMoreChanceRanOut() override {}
    std::string PlayTimesEvent() const override { return "PlayOneShot"; }

    void startNewGame() override;
    void UpdateState(int currentScore, int remainRow, bool runProgress) override;
    // The level is won: the result follows once the volley is back.
    void ShowOneShotWin();
    void ShowCheckPoint();
    int GetCompleteBrickRate() const;
    void NextLevel();

    static std::string LevelText(int levelIndex) { return "Level " + std::to_string(levelIndex + 1); }
    static std::string TargetText(int broken, int target) {
        return "Target  " + std::to_string(broken) + " / " + std::to_string(target);
    }

private:
    engine::Routine PlayCheckpointBanner();
    engine::Routine ShowWinAfterDelay();
    void ShowTarget();
};
