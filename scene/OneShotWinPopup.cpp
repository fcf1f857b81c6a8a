// The one-shot result pop-up ("Prefabs/UIOneShotWin"): the level's completion rate and score, the
// progress bar with its two reward marks (10 coins at the half, 25 at the end), the video button that
// would pay a reward again with its locked look, and retry, home and next-level buttons.
#include <cmath>

#include "engine/ui/Button.h"
#include "game/modes/UIOneShotWin.h"
#include "scene/GiftIconWidget.h"
#include "scene/OneShotPopups.h"
#include "scene/PopupTemplate.h"
#include "scene/SortingOrders.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace {

constexpr float kBarLength = UIOneShotWin::mProcessTransformMaxLength;
constexpr float kBarHeight = 36;
constexpr float kBarY = -40;

// A bump that grows a mark by half and back: played forward when its reward is paid.
engine::TweenAnimation* AddBump(GameObject* mark) {
    auto* bump = mark->AddComponent<engine::TweenAnimation>();
    bump->kind = engine::TweenAnimation::Kind::Custom;
    bump->duration = 0.4f;
    bump->ease = engine::Ease::Linear;
    Transform* t = mark->transform();
    bump->customSetter = [t](float p) {
        const float s = 1 + 0.5f * std::sin(p * 3.14159265f);
        t->SetLocalScale({s, s, 1});
    };
    return bump;
}

// The coin reward at a place along the bar, and the mark that shows it was paid.
GameObject* BuildRewardMark(Transform* bar, const std::string& name, float x, int coins) {
    GameObject* stop = MakeRect(name + "Stop", bar, {70, 34}, {x - kBarLength / 2, kBarHeight / 2 + 30});
    Icon(stop->transform(), "Textures/Icons/icon_coin", {30, 30}, {-16, 0})->raycastTarget = false;
    TextAt(stop->transform(), "Coins", std::to_string(coins), {40, 34}, {18, 0}, 26, colors::kCoin);
    GameObject* mark = MakeRect(name, bar, {54, 54}, {x - kBarLength / 2, 0});
    Icon(mark->transform(), "Textures/Icons/icon_star", {54, 54})->raycastTarget = false;
    mark->SetActive(false);
    return mark;
}

void Fill(UIOneShotWin* dialog, const Popup& frame) {
    Transform* panel = frame.panel;
    dialog->mRateText = TextAt(panel, "Rate", "", {400, 110}, {0, 210}, 96, colors::kGold);
    TextAt(panel, "ScoreCaption", "Score", {200, 40}, {0, 130}, 30, colors::kTextMuted, false);
    dialog->mScoreText = TextAt(panel, "Score", "0", {300, 56}, {0, 92}, 46, colors::kText);

    // The bar: its fill grows from the left edge to the bar value, in canvas units.
    GameObject* bar = MakeRect("Bar", panel, {kBarLength, kBarHeight}, {0, kBarY});
    AddImage(bar, "Textures/UI/progress_bg", Color::White(), engine::ImageType::Sliced);
    GameObject* fill = MakeRect("Process", bar->transform(), {0, kBarHeight}, {0, 0}, {0, 0.5f}, {0, 0.5f});
    AddImage(fill, "Textures/UI/progress_fill", Color::White(), engine::ImageType::Sliced)->raycastTarget = false;
    dialog->mProcess = fill->transform();
    dialog->mProcessText =
        TextAt(panel, "ProcessText", "", {300, 36}, {0, kBarY - kBarHeight / 2 - 24}, 26, colors::kTextSoft, false);
    dialog->mHalfReward = BuildRewardMark(bar->transform(), "HalfReward", kBarLength / 2, UIOneShotWin::HALF_REWARD);
    dialog->mFullReward = BuildRewardMark(bar->transform(), "FullReward", kBarLength, UIOneShotWin::FULL_REWARD);
    dialog->mHalfAnimation = AddBump(dialog->mHalfReward);
    dialog->mFullAnimation = AddBump(dialog->mFullReward);

    // The video that would pay the reward again, and its locked look until a reward is paid.
    const Vector2 videoSize{300, 84};
    const Vector2 videoAt{0, -150};
    engine::Button* watch = TextButton(panel, "WatchAd", "Coins x2", ButtonColor::Orange, videoSize, videoAt,
                                       [dialog] { dialog->GetDoubleReward(); });
    Icon(watch->transform(), "Textures/Icons/icon_video", {44, 44}, {-112, 4})->raycastTarget = false;
    dialog->mWatchAd = watch->gameObject();
    engine::Button* locked = TextButton(panel, "LockWatch", "Coins x2", ButtonColor::Grey, videoSize, videoAt);
    Icon(locked->transform(), "Textures/Icons/icon_lock", {40, 40}, {-112, 4})->raycastTarget = false;
    locked->SetInteractable(false);
    dialog->mLockWatch = locked->gameObject();

    IconButton(panel, "Retry", "Textures/Icons/icon_retry", ButtonColor::Blue, 110, {-190, -290},
               [dialog] { dialog->Retry(); });
    IconButton(panel, "BackHome", "Textures/Icons/icon_home", ButtonColor::Purple, 110, {-60, -290},
               [dialog] { dialog->BackHome(); });
    TextButton(panel, "NextLevel", "Next", ButtonColor::Green, {210, 100}, {140, -290},
               [dialog] { dialog->NextLevel(); });

    dialog->mFireParticle = SparkBurst(panel, "FireParticle", {0, 210});
    dialog->uiGiftIcon = gift_icon::Build(panel, {-246, 346});
}

}  // namespace

void RegisterOneShotWinPopup() {
    popup_template::Register<UIOneShotWin>("UIOneShotWin", "Level Result", {false, {620, 820}}, Fill);
}
