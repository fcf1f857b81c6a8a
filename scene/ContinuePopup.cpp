// The continue pop-up of a lost endless game: the score and the best, then continue for 30 coins,
// retry, home, free video.
#include "game/ui/UIContinue.h"
#include "scene/DialogPrefabs.h"
#include "scene/GiftIconWidget.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

// The button handlers keep the raw dialog pointer, so the buttons must not outlive the dialog
// component they call.
void RegisterContinuePopup() {
    popup_template::Register<
        UIContinue>("UIContinue", "Game Over", {false, {600, 860}}, [](UIContinue* dialog, const Popup& p) {
        // This game's score beside the best of all games.
        TextAt(p.panel, "ScoreCaption", "Score", {220, 36}, {-120, 290}, 28, colors::kTextMuted, false);
        dialog->mScoreText = TextAt(p.panel, "Score", "", {220, 60}, {-120, 245}, 52, colors::kText);
        TextAt(p.panel, "BestCaption", "Best", {220, 36}, {120, 290}, 28, colors::kTextMuted, false);
        dialog->mBestText = TextAt(p.panel, "Best", "", {220, 60}, {120, 245}, 52, colors::kGold);
        // Question and NewBest fill the same 520 by 50 rect at {0, 180}, so showing both would
        // print one over the other. The dialog holds both objects, and NewBest starts inactive.
        dialog->mQuestion =
            TextAt(p.panel, "Question", "Keep this board going?", {520, 50}, {0, 180}, 32, colors::kTextMuted)
                ->gameObject();
        dialog->mNewBest =
            TextAt(p.panel, "NewBest", "New best!", {520, 50}, {0, 180}, 36, colors::kGold)->gameObject();
        dialog->mNewBest->SetActive(false);
        dialog->mScoreText->resizeTextForBestFit = true;
        dialog->mBestText->resizeTextForBestFit = true;
        // The four buttons share this size. Their centres at y 85, -40, -165 and -305 leave gaps
        // of 21, 21 and 36 units, so a taller button needs its neighbours moved.
        const Vector2 size{420, 104};
        // The price sits beside the word, with its coin.
        engine::Button* pay =
            TextButton(p.panel, "Continue", "", ButtonColor::Green, size, {0, 85}, [dialog] { dialog->Continue(); });
        // The button's own label is empty because three children make up the row: the word spans x
        // -180 to 60, the coin 69 to 115 and the price 110 to 180, within the button's half-width
        // of 210.
        TextAt(pay->transform(), "Label", "Continue", {240, 60}, {-60, 6}, 42);
        Icon(pay->transform(), "Textures/Icons/icon_coin", {46, 46}, {92, 6})->raycastTarget = false;
        TextAt(pay->transform(), "Price", std::to_string(UIContinue::kContinuePrice), {70, 60}, {145, 6}, 40,
               colors::kCoin);
        TextButton(p.panel, "Retry", "Retry", ButtonColor::Blue, size, {0, -40}, [dialog] { dialog->Retry(); });
        TextButton(p.panel, "BackHome", "Home", ButtonColor::Purple, size, {0, -165}, [dialog] { dialog->BackHome(); });
        // The leading spaces push the words right, away from the video icon at x -168 to -112.
        engine::Button* video = TextButton(p.panel, "FreeVideo", "   Free coins", ButtonColor::Gold, size, {0, -305},
                                           [dialog] { dialog->FreeVideo(); });
        Icon(video->transform(), "Textures/Icons/icon_video", {56, 56}, {-140, 6})->raycastTarget = false;
        dialog->uiGiftIcon = gift_icon::Build(p.panel, {-236, 366});
    });
}
