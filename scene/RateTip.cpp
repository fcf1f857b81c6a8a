// The rating prompt: a question and five star switches.
#include "engine/ui/Toggle.h"
#include "game/ui/UITipRate.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

namespace {

// index runs from 0 to 4 and is centred on 2, so the stars stand at -208, -104, 0, 104 and 208.
// The object names count from 1.
engine::Toggle* Star(Transform* parent, int index) {
    GameObject* star = MakeRect("Star" + std::to_string(index + 1), parent, {96, 96}, {(index - 2) * 104.0f, 0});
    engine::Image* empty = AddImage(star, "Textures/Icons/icon_star_empty", colors::kGold);
    engine::Image* full = Icon(star->transform(), "Textures/Icons/icon_star", {96, 96}, {}, colors::kGold);
    full->raycastTarget = false;
    auto* toggle = star->AddComponent<engine::Toggle>();
    toggle->targetGraphic = empty;
    // The full star lies over the empty one and is the toggle's on picture. The empty star serves
    // as the off picture and also as the target graphic.
    toggle->graphic = full;
    toggle->offGraphic = empty;
    // Sets the starting state without calling the change listeners, so building a star does not
    // count as a tap.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

}  // namespace

void RegisterRateTip() {
    popup_template::Register<UITipRate>(
        "UITipRate", "Like Brickfall?", {true, {620, 600}}, [](UITipRate* dialog, const Popup& p) {
            TextAt(p.panel, "Message", "Tap a star to rate the game.\nThanks for playing!", {540, 130}, {0, 90}, 34,
                   colors::kText, false);
            GameObject* row = MakeRect("Stars", p.panel, {540, 110}, {0, -40});
            // The stars are added from left to right, so a star's index in mStars is one less than
            // its rating.
            for (int i = 0; i < 5; ++i) dialog->mStars.push_back(Star(row->transform(), i));
            GameObject* reward = MakeRect("Reward", p.panel, {300, 60}, {0, -170});
            Icon(reward->transform(), "Textures/Icons/icon_coin", {48, 48}, {-50, 0})->raycastTarget = false;
            // A fixed text that is not handed to the dialog, so the amount shown is the one
            // written here.
            TextAt(reward->transform(), "RewardText", "+5", {120, 60}, {30, 0}, 40, colors::kCoin);
        });
}
