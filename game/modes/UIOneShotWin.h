// The result of a one-shot game: the score, and the progress bar taking the game's completion rate.
// The bar rolls up from where it stood; crossing its half pays 10 coins and filling it pays 25 (each
// once, with its mark and animation; a game that carries it from below the half to full pays both), a
// full bar starting again from 0 (points beyond full are dropped). The buttons wait for the roll:
// retry plays the level again, next level and home move on to the next one, each after the smart
// interstitial. A paid reward unlocks the video button, whose watched video pays it once more.
#pragma once

#include "engine/core/LifeToken.h"
#include "game/ui/UIFloatDialog.h"

namespace engine {
class ParticleSystem;
class Text;
class TweenAnimation;
}  // namespace engine
class UIGameOneShot;
class UIGiftIcon;

class UIOneShotWin : public UIFloatDialog {
public:
    static constexpr int HALF_REWARD = 10;
    static constexpr int FULL_REWARD = 25;
    static constexpr float BAR_STEP = 0.5f;  // bar units per fixed tick

    engine::Text* mScoreText = nullptr;
    engine::GameObject* mHalfReward = nullptr;
    engine::GameObject* mFullReward = nullptr;
    engine::GameObject* mWatchAd = nullptr;
    engine::GameObject* mLockWatch = nullptr;
    engine::TweenAnimation* mHalfAnimation = nullptr;
    engine::TweenAnimation* mFullAnimation = nullptr;
    engine::Transform* mProcess = nullptr;
    engine::ParticleSystem* mFireParticle = nullptr;
    UIGiftIcon* uiGiftIcon = nullptr;  // the cross-promotion gift icon; may be absent
    int rewardCoin = HALF_REWARD;
    static constexpr float mProcessTransformMaxLength = 500.0f;
    bool mDialogButtonClickReady = false;
    // The game's completion rate, as shown above the bar.
    engine::Text* mRateText = nullptr;
    // The bar's points out of a full bar's, under the bar ("184 / 1500"); it rolls with the bar.
    engine::Text* mProcessText = nullptr;

    void BeforeShow() override;
    void AfterShow() override;
    // Back goes home, as the home button does (once the bar has rolled).
    void OnBackKey() override { BackHome(); }

    void Retry();
    void BackHome();
    void NextLevel();
    void GetDoubleReward();

    // The bar's width now.
    float BarValue() const;
    static std::string RateText(int rate) { return std::to_string(rate) + "%"; }
    // The points a bar of this width stands for, and the label that shows them.
    static int BarPoints(float value);
    static std::string BarText(int points);
    // The key the level's completion rate is reported under: 01 to 09, then 10 to 100.
    static std::string LevelKey(int levelNumber);

private:
    void UpdateProgress();
    engine::Routine ProgressAnimation(float from, float to, bool half, bool full);
    void SetBar(float value);
    void PayReward(bool half);
    void PayCoins(int coins);
    // Marks the game over and the buttons spent; false while the roll is still on.
    bool TakeButtonPress();
    void CloseThen(Callback afterClose);
    static UIGameOneShot* Game();
};
