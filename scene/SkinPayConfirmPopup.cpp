// The skin payment pop-up: the ball, its name, and the price with the buy button, or the
// watch-video button for a skin that has no price.
#include "engine/ui/Button.h"
#include "game/ui/UITipSkinPayConfirm.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

void RegisterSkinPayConfirmPopup() {
    popup_template::Register<UITipSkinPayConfirm>(
        "UITipSkinPayConfirm", "Unlock", {true, {600, 600}}, [](UITipSkinPayConfirm* dialog, const Popup& p) {
            GameObject* ball = MakeRect("Ball", p.panel, {64, 64}, {0, 90});
            // The scale sits on the holder and enlarges the image inside it: 64 * 2.5 = 160 units,
            // from y 10 to 170, which keeps the ball above the name's box, whose top is at -10.
            ball->transform()->SetLocalScale({2.5f, 2.5f, 1});
            GameObject* image = MakeRect("BallImage", ball->transform(), {64, 64});
            dialog->mBallImage = AddImage(image, "");
            dialog->mBallImage->raycastTarget = false;
            dialog->Title = TextAt(p.panel, "Name", "", {540, 60}, {0, -40}, 40, colors::kGold);
            // The label is empty because the coin and the price text make up the face. Price and
            // coin are children of the button, so they are shown and hidden with it.
            engine::Button* buy = TextButton(p.panel, "BuyBtn", "", ButtonColor::Green, {360, 104}, {0, -160},
                                             [dialog] { dialog->PayConfirm(); });
            Icon(buy->transform(), "Textures/Icons/icon_coin", {56, 56}, {-60, 4})->raycastTarget = false;
            dialog->mPriceText = TextAt(buy->transform(), "PriceText", "", {140, 70}, {30, 4}, 48);
            dialog->mBuyBtn = buy->gameObject();
            // Takes the same place and size as the buy button and also ends in PayConfirm. The
            // dialog gets both objects, so that one can be hidden in favour of the other.
            engine::Button* watch = TextButton(p.panel, "WatchVideoBtn", "", ButtonColor::Purple, {360, 104}, {0, -160},
                                               [dialog] { dialog->PayConfirm(); });
            Icon(watch->transform(), "Textures/Icons/icon_video", {64, 64}, {0, 4})->raycastTarget = false;
            dialog->mWatchVideoBtn = watch->gameObject();
        });
}
