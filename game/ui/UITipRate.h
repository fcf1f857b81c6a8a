// The five-star rating prompt: a star switched on rates the game with that many stars, pays 5 coins
// and closes; four or five stars also open the store page. Before it closes it says thank you for a
// moment, the stars up to the one tapped lit; it takes one answer. The back key dismisses it for good.
#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "game/ui/UIFloatDialog.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class UITipRate : public UIFloatDialog {
public:
    static constexpr int kRateCoins = 5;
    // How long the thanks shows before the prompt starts to close.
    static constexpr float kThanksSeconds = 0.45f;

    std::vector<engine::Toggle*> mStars;
    bool init = false;
    engine::GameObject* mAsk = nullptr;     // the question, hidden once answered (may be absent)
    engine::GameObject* mThanks = nullptr;  // the thanks, shown once answered (may be absent)

    bool answered() const { return mAnswered; }

    // Binds the five stars to their handlers (only when there are exactly five).
    void Init();
    void BeforeShow() override;
    void StarOne(bool isOn);
    void StarTow(bool isOn);
    void StarThree(bool isOn);
    void StarFour(bool isOn);
    void StarFive(bool isOn);
    void StarMark(int num);
    void IgnoreRate();
    void DoClose() override;

private:
    void ShowThanks(int num);
    engine::Routine CloseAfterThanks();

    bool mAnswered = false;
    engine::RoutineHandle mCloseAfterThanks;
};
