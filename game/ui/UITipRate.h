// The five-star rating prompt: a star switched on rates the game with that many stars, pays 5 coins
// and closes; four or five stars also open the store page. The back key dismisses it for good.
#pragma once

#include <vector>

#include "game/ui/UIFloatDialog.h"

namespace engine {
class Toggle;
}

class UITipRate : public UIFloatDialog {
public:
    static constexpr int kRateCoins = 5;

    std::vector<engine::Toggle*> mStars;
    bool init = false;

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
};
