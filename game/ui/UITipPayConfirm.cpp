#include "game/ui/UITipPayConfirm.h"

#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/ui/UIControl.h"

void UITipPayConfirm::SetData(const std::string& desc, int price, Callback confirmCallback) {
    if (mGoodsDesc) mGoodsDesc->text = desc;
    if (mPriceText) mPriceText->text = std::to_string(price);
    mPrice = price;
    mConfirmCallback = std::move(confirmCallback);
}

void UITipPayConfirm::PayConfirm() {
    if (DataUser::Instance()->GetDataUser().coins < mPrice) {
        if (UIControl* control = UIControl::gUIControl) control->ShowNoStars();
        return;
    }
    // Once: a second press while the pop-up closes finds no action left.
    if (!mConfirmCallback) return;
    afterCloseCallback = std::move(mConfirmCallback);
    mConfirmCallback = nullptr;
    Close(true);
}
