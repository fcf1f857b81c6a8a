// The rating prompt: a question and five star switches, each on a tile that shows where a tap lands
// and presses in as the kit's buttons do; once a star is tapped the question gives way to the thanks
// and the stars up to the tapped one are lit.
#include "engine/ui/Toggle.h"
#include "game/ui/UITipRate.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

namespace {

constexpr float kTile = 100;
constexpr float kTileGap = 6;

engine::Toggle* Star(Transform* parent, int index) {
    GameObject* star = MakeRect("Star" + std::to_string(index + 1), parent, {kTile, kTile},
                                {static_cast<float>(index - 2) * (kTile + kTileGap), 0});
    engine::Image* tile =
        AddImage(star, "Textures/UI/day_cell", colors::Faded(colors::kTextSoft, 0.28f), engine::ImageType::Sliced);
    engine::Image* empty = Icon(star->transform(), "Textures/Icons/icon_star_empty", {76, 76});
    empty->raycastTarget = false;
    engine::Image* full = Icon(star->transform(), "Textures/Icons/icon_star", {76, 76});
    full->raycastTarget = false;
    auto* toggle = star->AddComponent<engine::Toggle>();
    toggle->targetGraphic = tile;
    toggle->graphic = full;
    toggle->offGraphic = empty;
    toggle->disabledColor = toggle->normalColor;  // answered, the stars keep showing the rating
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

}  // namespace

void RegisterRateTip() {
    popup_template::Register<
        UITipRate>("UITipRate", "Like Brickfall?", {true, {620, 600}}, [](UITipRate* dialog, const Popup& p) {
        dialog->mAsk = TextAt(p.panel, "Message", "Tap a star to rate the game.\nThanks for playing!", {540, 130},
                              {0, 90}, 34, colors::kText, false)
                           ->gameObject();
        dialog->mThanks = TextAt(p.panel, "Thanks", "Thank you!", {540, 130}, {0, 90}, 52, colors::kGold)->gameObject();
        dialog->mThanks->SetActive(false);
        GameObject* row = MakeRect("Stars", p.panel, {5 * kTile + 4 * kTileGap, kTile}, {0, -40});
        for (int i = 0; i < 5; ++i) dialog->mStars.push_back(Star(row->transform(), i));
        GameObject* reward = MakeRect("Reward", p.panel, {300, 60}, {0, -170});
        Icon(reward->transform(), "Textures/Icons/icon_coin", {48, 48}, {-50, 0})->raycastTarget = false;
        TextAt(reward->transform(), "RewardText", "+5", {120, 60}, {30, 0}, 40, colors::kCoin);
    });
}
