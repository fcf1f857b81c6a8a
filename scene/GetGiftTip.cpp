// The gift tip: the gift picture, the coins it brought and the OK button.
#include "game/ui/UITipGetGift.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

// The builder receives the dialog component ready-made, hangs the parts on its panel and leaves
// pointers to three of them in the dialog's fields.
void RegisterGetGiftTip() {
    popup_template::Register<
        UITipGetGift>("UITipGetGift", "Gift", {false, {600, 680}}, [](UITipGetGift* dialog, const Popup& p) {
        dialog->mGiftBulb = Icon(p.panel, "Textures/Icons/icon_gift", {170, 170}, {0, 120})->gameObject();
        dialog->mTipsNum = TextAt(p.panel, "TipsNum", "+10", {300, 80}, {0, -10}, 64, colors::kCoin);
        dialog->mTipsDesc =
            TextAt(p.panel, "TipsDesc", "Congratulations!\nGet Gift!", {520, 100}, {0, -100}, 32, colors::kTextMuted);
        // The handler holds the dialog by raw pointer, so it may run only while the dialog exists.
        TextButton(p.panel, "OKBtn", "OK", ButtonColor::Green, {300, 100}, {0, -240}, [dialog] { dialog->OKBtn(); });
    });
}
