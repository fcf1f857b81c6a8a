// The skin payment pop-up: the ball, its name in capitals and either its price with a buy button or,
// for a skin that has no price, a watch-video button. Both buttons confirm as any payment pop-up.
#pragma once

#include <string>
#include <utility>

#include "game/ui/UIFloatDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UITipSkinPayConfirm : public UIFloatDialog {
public:
    engine::Image* mBallImage = nullptr;
    engine::Text* Title = nullptr;
    engine::GameObject* mBuyBtn = nullptr;
    engine::GameObject* mWatchVideoBtn = nullptr;
    engine::Text* mPriceText = nullptr;
    int mPrice = 0;
    Callback mConfirmCallback;

    void SetData(int id, const std::pair<std::string, int>& price, Callback confirmCallback);
    void PayConfirm();
};
