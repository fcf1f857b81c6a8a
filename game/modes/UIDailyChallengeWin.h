// The win pop-up of a daily game: the final score and the coin reward rolling up to 25, one coin per
// physics step; a watched video raises it to 50. It brings the rating prompt when that is due. Its
// reward button goes back to the calendar, where the smart interstitial may show and the full reward
// is paid, rolled or not.
#pragma once

#include "engine/core/LifeToken.h"
#include "game/ui/UIFloatDialog.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine
class UIGameChallenge;

class UIDailyChallengeWin : public UIFloatDialog {
public:
    static constexpr int REWARD = 25;
    static constexpr int DOUBLE_REWARD = 50;

    engine::Text* mScoreText = nullptr;
    engine::Text* mRewardText = nullptr;
    engine::ParticleSystem* mParticle = nullptr;
    engine::GameObject* mDoubleRewardBtn = nullptr;
    engine::GameObject* mDisdoubleRewardBtn = nullptr;
    int mCurrentReward = 0;
    int mTargetReward = REWARD;
    engine::RoutineHandle mRunReward;

    void Start() override;
    void BeforeShow() override;
    void AfterShow() override;
    // Back collects the reward, as the reward button does.
    void OnBackKey() override { GetReward(); }

    void SetData(int score);
    void GetReward();
    void GetDoubleReward();

    static std::string RewardText(int reward) { return "+  " + std::to_string(reward); }

private:
    void RunReward();
    engine::Routine RollReward();
    bool mRewardTaken = false;  // the reward button was pressed: a second press pays nothing
};
