// The payment pop-up: shows what is bought and its price in coins. Confirming with too few coins
// opens the not-enough tip and keeps the pop-up; otherwise the pop-up closes and then runs the
// confirm action, which takes the coins itself.
#pragma once

#include <string>

#include "game/ui/UIFloatDialog.h"

namespace engine {
class Text;
}

class UITipPayConfirm : public UIFloatDialog {
public:
    engine::Text* mGoodsDesc = nullptr;
    engine::Text* mPriceText = nullptr;
    int mPrice = 0;
    Callback mConfirmCallback;

    void SetData(const std::string& desc, int price, Callback confirmCallback);
    void PayConfirm();
};
