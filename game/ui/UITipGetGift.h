// The gift tip: announces the coins a reward has just added ("+10"), or that today's gift is
// already taken. "OK" refreshes every coin display and closes.
#pragma once

#include "game/ui/UIFloatDialog.h"

namespace engine {
class Text;
}

class UITipGetGift : public UIFloatDialog {
public:
    engine::GameObject* mGiftBulb = nullptr;
    engine::Text* mTipsNum = nullptr;
    engine::Text* mTipsDesc = nullptr;
    int tipsNum = 0;
    Callback onClickCallback;  // kept for the caller; nothing runs it

    void SetGiftText(int giftnum);
    void SetClickCallback(Callback callback) { onClickCallback = std::move(callback); }
    void OKBtn();
};
