/*
 * Switches the tip between two messages by the gift amount, with 0 standing for a gift already
 * taken.
 */
#include "game/ui/UITipGetGift.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/ui/UIControl.h"

void UITipGetGift::SetGiftText(int giftnum) {
    // This branch leaves tipsNum and the number text at their earlier values; an amount of 10
    // takes the other path and shows "+10".
    if (giftnum == 0) {
        if (mGiftBulb) mGiftBulb->SetActive(false);
        if (mTipsDesc) mTipsDesc->text = "You have already solved it.\nCome back tomorrow!";
        return;
    }
    if (mGiftBulb) mGiftBulb->SetActive(true);
    tipsNum = giftnum;
    if (mTipsNum) {
        // Appended piece by piece: GCC 12 misreports "+" + std::to_string(n) under -Wrestrict.
        std::string text = "+";
        text += std::to_string(giftnum);
        mTipsNum->text = text;
    }
    if (mTipsDesc) mTipsDesc->text = "Congratulations!\nGet Gift!";
}

void UITipGetGift::OKBtn() {
    if (UIControl* control = UIControl::gUIControl) control->UpdateCionsState();
    Close(true);
}
