// The payment pop-up: what is bought, its price in coins, and the buy button.
#include "game/ui/UITipPayConfirm.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

void RegisterPayConfirmPopup() {
    popup_template::Register<UITipPayConfirm>(
        "UITipPayConfirm", "Confirm", {true, {600, 580}}, [](UITipPayConfirm* dialog, const Popup& p) {
            // Built empty and handed to the dialog, as is the price text below: the layout fixes
            // place and style, and the dialog holds the pointers through which the words are set.
            dialog->mGoodsDesc = TextAt(p.panel, "GoodsDesc", "", {540, 70}, {0, 100}, 40);
            GameObject* price = MakeRect("Price", p.panel, {240, 70}, {0, 0});
            // The icon and the text stand 90 units apart, half of 60 plus half of 120, so they
            // meet without overlapping.
            Icon(price->transform(), "Textures/Icons/icon_coin", {60, 60}, {-50, 0})->raycastTarget = false;
            dialog->mPriceText = TextAt(price->transform(), "PriceText", "", {120, 70}, {40, 0}, 48, colors::kCoin);
            TextButton(p.panel, "PayConfirm", "Buy", ButtonColor::Green, {360, 104}, {0, -160},
                       [dialog] { dialog->PayConfirm(); });
        });
}
