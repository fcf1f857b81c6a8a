/*
 * Compares the player's coins with the price and then either shows a tip or hands the action to
 * the closing pop-up; coins equal to the price are enough.
 */
#include "game/ui/ConfirmPayment.h"

#include <utility>

#include "game/data/DataUser.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIFloatDialog.h"

void ConfirmPayment(UIFloatDialog& popup, int price, Callback& confirmCallback) {
    if (DataUser::Instance()->GetDataUser().coins < price) {
        if (UIControl* control = UIControl::gUIControl) control->ShowNoStars();
        return;
    }
    if (!confirmCallback) return;
    popup.afterCloseCallback = std::move(confirmCallback);
    // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly for the
    // check above.
    confirmCallback = nullptr;
    popup.Close(true);
}
