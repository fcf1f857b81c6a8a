/*
 * Fills the skin payment pop-up from a skin index and a name-and-price pair, then keeps the price
 * and the callback, which PayConfirm later hands to the shared payment code. SetData therefore has
 * to run before a confirm.
 */
#include "game/ui/UITipSkinPayConfirm.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ConfirmPayment.h"
#include "game/ui/UIControl.h"

void UITipSkinPayConfirm::SetData(int id, const std::pair<std::string, int>& price, Callback confirmCallback) {
    UIControl* control = UIControl::gUIControl;
    // An index outside the skin list, or no UIControl yet, leaves the ball image as it was; the
    // rest of the pop-up is still filled.
    if (mBallImage && control && id >= 0 && id < static_cast<int>(control->mSkins.size())) {
        mBallImage->sprite = control->mSkins[static_cast<std::size_t>(id)];
        mBallImage->SetNativeSize();
        mBallImage->transform()->SetLocalScale({0.8f, 0.8f, 1});
    }
    if (Title) {
        std::string name = price.first;
        // The character goes in as unsigned char because toupper is undefined for negative values,
        // which bytes above 127 can be.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        Title->text = name;
    }
    if (mBuyBtn) mBuyBtn->SetActive(price.second != 0);
    if (mWatchVideoBtn) mWatchVideoBtn->SetActive(price.second == 0);
    if (mPriceText) mPriceText->text = std::to_string(price.second);
    mPrice = price.second;
    mConfirmCallback = std::move(confirmCallback);
}

void UITipSkinPayConfirm::PayConfirm() { ConfirmPayment(*this, mPrice, mConfirmCallback); }
