/*
 * Holds one pending purchase: SetData stores the price and action that PayConfirm later hands to
 * the shared ConfirmPayment, so it must run first.
 */
#include "game/ui/UITipPayConfirm.h"

#include "engine/ui/Text.h"
#include "game/ui/ConfirmPayment.h"

void UITipPayConfirm::SetData(const std::string& desc, int price, Callback confirmCallback) {
    if (mGoodsDesc) mGoodsDesc->text = desc;
    if (mPriceText) mPriceText->text = std::to_string(price);
    mPrice = price;
    mConfirmCallback = std::move(confirmCallback);
}

void UITipPayConfirm::PayConfirm() { ConfirmPayment(*this, mPrice, mConfirmCallback); }
