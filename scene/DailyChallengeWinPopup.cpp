// The daily win pop-up ("Prefabs/UIDailyChallengeWin"): the final score, the coin reward rolling up
// with its sparks, the video button that would double it (and its used look), and the reward button
// that takes the coins back to the calendar.
#include "engine/ui/Button.h"
#include "game/modes/UIDailyChallengeWin.h"
#include "scene/ChallengePopups.h"
#include "scene/PopupTemplate.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace {

// Runs as the template's builder callback. The nodes the dialog has to change later (score,
// reward, sparks, the two video buttons) are stored in its fields; the rest is fixed once laid
// out.
void Fill(UIDailyChallengeWin* dialog, const Popup& frame) {
    Transform* panel = frame.panel;
    TextAt(panel, "Cleared", "Day complete!", {480, 70}, {0, 200}, 52, colors::kGold);
    TextAt(panel, "ScoreCaption", "Score", {200, 40}, {0, 128}, 30, colors::kTextMuted, false);
    dialog->mScoreText = TextAt(panel, "Score", "0", {300, 60}, {0, 88}, 50, colors::kText);

    GameObject* reward = MakeRect("Reward", panel, {300, 80}, {0, -5});
    Icon(reward->transform(), "Textures/Icons/icon_coin", {60, 60}, {-90, 0})->raycastTarget = false;
    // The first text comes from the dialog's own formatter with zero coins, so the authored look
    // has the same form as any text that formatter gives later.
    dialog->mRewardText = TextAt(reward->transform(), "RewardText", UIDailyChallengeWin::RewardText(0), {180, 70},
                                 {30, 0}, 56, colors::kCoin);
    // Same offset as the Reward row, so the sparks start from the middle of the coin and its
    // number.
    dialog->mParticle = SparkBurst(panel, "Particle", {0, -5});

    const Vector2 videoSize{320, 90};
    const Vector2 videoAt{0, -120};
    // This button and the grey one below share size and place, so swapping which of them is active
    // looks like one button changing state.
    engine::Button* twice = TextButton(panel, "DoubleReward", "   Coins x2", ButtonColor::Orange, videoSize, videoAt,
                                       [dialog] { dialog->GetDoubleReward(); });
    Icon(twice->transform(), "Textures/Icons/icon_video", {48, 48}, {-115, 4})->raycastTarget = false;
    // The whole object is kept rather than the Button, so that switching it off also hides its
    // label and icon.
    dialog->mDoubleRewardBtn = twice->gameObject();
    engine::Button* used = TextButton(panel, "DisdoubleReward", "   Coins x2", ButtonColor::Grey, videoSize, videoAt);
    Icon(used->transform(), "Textures/Icons/icon_video", {48, 48}, {-115, 4})->raycastTarget = false;
    used->SetInteractable(false);
    dialog->mDisdoubleRewardBtn = used->gameObject();
    // Starts hidden with no click handler; if both twins were active they would cover each other.
    used->gameObject()->SetActive(false);

    TextButton(panel, "GetReward", "Collect", ButtonColor::Green, {360, 104}, {0, -240},
               [dialog] { dialog->GetReward(); });
}

}  // namespace

void RegisterDailyChallengeWinPopup() {
    popup_template::Register<UIDailyChallengeWin>("UIDailyChallengeWin", "Daily Challenge", {false, {600, 720}}, Fill);
}
