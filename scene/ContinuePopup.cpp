// The continue pop-up of a lost endless game: continue for 30 coins, retry, home, free video.
#include "game/ui/UIContinue.h"
#include "scene/DialogPrefabs.h"
#include "scene/GiftIconWidget.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

void RegisterContinuePopup() {
    popup_template::Register<
        UIContinue>("UIContinue", "Game Over", {false, {600, 860}}, [](UIContinue* dialog, const Popup& p) {
        TextAt(p.panel, "Question", "Keep this board going?", {520, 60}, {0, 250}, 34, colors::kTextMuted);
        const Vector2 size{420, 104};
        // The price sits beside the word, with its coin.
        engine::Button* pay =
            TextButton(p.panel, "Continue", "", ButtonColor::Green, size, {0, 130}, [dialog] { dialog->Continue(); });
        TextAt(pay->transform(), "Label", "Continue", {240, 60}, {-60, 6}, 42);
        Icon(pay->transform(), "Textures/Icons/icon_coin", {46, 46}, {92, 6})->raycastTarget = false;
        // Reads the dialog's own constant, so the shown price follows it without a second number
        // to edit here.
        TextAt(pay->transform(), "Price", std::to_string(UIContinue::kContinuePrice), {70, 60}, {145, 6}, 40,
               colors::kCoin);
        TextButton(p.panel, "Retry", "Retry", ButtonColor::Blue, size, {0, 5}, [dialog] { dialog->Retry(); });
        TextButton(p.panel, "BackHome", "Home", ButtonColor::Purple, size, {0, -120}, [dialog] { dialog->BackHome(); });
        // The leading spaces push the caption to the right and leave room for the video icon at x
        // = -140.
        engine::Button* video = TextButton(p.panel, "FreeVideo", "   Free coins", ButtonColor::Gold, size, {0, -260},
                                           [dialog] { dialog->FreeVideo(); });
        Icon(video->transform(), "Textures/Icons/icon_video", {56, 56}, {-140, 6})->raycastTarget = false;
        // Upper left corner: half of the 600 x 860 panel is 300 x 430, so the icon's offset is 64
        // units in from both edges.
        dialog->uiGiftIcon = gift_icon::Build(p.panel, {-236, 366});
    });
}
