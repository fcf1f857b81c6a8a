#include "scene/SelfAdBanner.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "game/ui/UISelfAdBanner.h"
#include "scene/SortingOrders.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace self_ad_banner {
namespace {

constexpr Vector2 kStripSize{700, 112};
constexpr float kSlideSeconds = 0.35f;

// One strip, hidden beyond its edge (the top one above the screen, the bottom one below it); its
// slide brings it onto the screen.
engine::Button* Strip(Transform* parent, const std::string& name, bool isTop, engine::TweenAnimation*& slide) {
    const Vector2 edge = isTop ? Vector2{0.5f, 1} : Vector2{0.5f, 0};
    // Anchor and pivot are the same edge point, so an offset of one strip height is just out of
    // sight: the top strip at y 112 rests its lower side on the parent's upper edge, and the
    // slide's end at 0 puts it flush inside.
    GameObject* strip = MakeRect(name, parent, kStripSize, {0, isTop ? kStripSize.y : -kStripSize.y}, edge, edge);
    engine::Button* button = AddButton(strip, "Textures/UI/panel", {});
    Transform* s = strip->transform();
    Icon(s, CircleSprite(ButtonColor::Gold), {84, 84}, {-290, 0})->raycastTarget = false;
    Icon(s, "Textures/Icons/icon_gift", {56, 56}, {-290, 2})->raycastTarget = false;
    TextAt(s, "Title", "Bricks Breaker Puzzle", {420, 44}, {-30, 18}, 30, colors::kGold);
    TextAt(s, "Desc", "New puzzles every day", {420, 34}, {-30, -22}, 24, colors::kTextMuted, false);
    GameObject* get = MakeRect("Get", s, {120, 64}, {270, 0});
    AddImage(get, ButtonSprite(ButtonColor::Green), Color::White(), engine::ImageType::Sliced)->raycastTarget = false;
    Label(get->transform(), "GET", 30)->raycastTarget = false;
    slide = strip->AddComponent<engine::TweenAnimation>();
    slide->kind = engine::TweenAnimation::Kind::AnchorPos;
    slide->endValue = {0, 0, 0};
    slide->duration = kSlideSeconds;
    return button;
}

}  // namespace

UISelfAdBanner* Build(engine::Transform* canvas) {
    GameObject* root = MakeFill("UISelfAdBanner", canvas);
    // The strips wait beyond the screen's edges, which on a window of another shape are bands of it.
    root->AddComponent<engine::RectMask2D>();
    auto* banner = root->AddComponent<UISelfAdBanner>();
    banner->mTopBannerButton = Strip(root->transform(), "TopBanner", true, banner->mTopBannerAnimation);
    banner->mBottomBannerButton = Strip(root->transform(), "BottomBanner", false, banner->mBottomBannerAnimation);
    SetSortingOrder(root, sorting_orders::kBanner);
    root->SetActive(false);
    return banner;
}

}  // namespace self_ad_banner
