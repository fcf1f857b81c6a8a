/*
 * Mirrors the state of the ad networks on screen by polling it after each frame's updates. Build
 * makes the canvas once, with the card and both strips hidden; LateUpdate then switches them on or
 * off to match what the networks report and rewrites the card only when the ad or its whole second
 * changes. It ends by writing the strips' pixel heights to the shared Screen reserves, which
 * OnDestroy sets back to zero.
 */
#include "scene/AdOverlay.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "scene/SortingOrders.h"
#include "scene/UiKit.h"

using namespace uikit;

namespace {

const char* NetworkTitle(const std::string& network) {
    if (network == "admob") return "AdMob";
    if (network == "fb") return "Audience Network";
    if (network == "u3d") return "Unity Ads";
    return "Ad network";
}

const char* FormatTitle(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Banner:
            return "banner";
        case engine::AdFormat::Interstitial:
            return "interstitial";
        case engine::AdFormat::RewardedVideo:
            return "rewarded video";
        case engine::AdFormat::Rectangle:
            return "rectangle";
    }
    return "ad";
}

// The object goes out through strip and its text is the return value. It starts hidden and empty;
// LateUpdate writes the text at the moment it switches the strip on.
engine::Text* BannerStrip(Transform* parent, const std::string& name, bool top, GameObject*& strip) {
    strip = MakeRect(name, parent, {720, AdOverlay::kBannerHeight}, {}, {0.5f, top ? 1.0f : 0.0f},
                     {0.5f, top ? 1.0f : 0.0f});
    AddImage(strip, "", palette::kTextSoft);
    engine::Text* text = Label(strip->transform(), "", 30, palette::kTextDark, engine::TextAnchor::MiddleCenter, true);
    strip->SetActive(false);
    return text;
}

}  // namespace

void AdOverlay::LateUpdate() {
    auto& networks = engine::AdNetworks::Of(*scene());
    const engine::AdNetworks::Shown* shown = networks.Showing();
    if (card->activeSelf() != (shown != nullptr)) card->SetActive(shown != nullptr);
    if (shown) {
        // Rounding up keeps the count above zero until the whole duration has passed: with 5 s and
        // 0.8 s elapsed, 4.2 left reads 5.
        const int left = static_cast<int>(std::ceil(shown->duration - shown->elapsed));
        if (shown->unit.get() != mShownUnit || left != mShownSecond) {
            mShownUnit = shown->unit.get();
            mShownSecond = left;
            cardTitle->text = std::string("Test ad\n") + NetworkTitle(shown->unit->Network()) + "\n" +
                              FormatTitle(shown->unit->Format());
            const bool video = shown->unit->Format() == engine::AdFormat::RewardedVideo;
            if (left > 0) {
                cardCountdown->text = (video ? "Reward in " : "Ad ends in ") + std::to_string(left) + " s";
            } else {
                cardCountdown->text = video ? "Reward earned: close to collect" : "Close to continue";
            }
        }
    } else {
        // Forgetting the unit makes the next ad rewrite the card, even if it is the same unit
        // starting at the same second.
        mShownUnit = nullptr;
    }
    const engine::AdUnit* top = nullptr;
    const engine::AdUnit* bottom = nullptr;
    // One banner is kept for each edge; if several are visible on the same edge, the last in the
    // list wins.
    for (const engine::AdUnit* unit : networks.VisibleUnits()) {
        if (unit->Format() != engine::AdFormat::Banner) continue;
        (unit->atTop ? top : bottom) = unit;
    }
    for (auto [unit, strip, text] :
         {std::tuple{top, bannerTop, bannerTopText}, std::tuple{bottom, bannerBottom, bannerBottomText}}) {
        if (strip->activeSelf() != (unit != nullptr)) {
            strip->SetActive(unit != nullptr);
            if (unit) text->text = std::string("Test banner  ·  ") + NetworkTitle(unit->Network());
        }
    }
    // The shown strips' rows of the window, in pixels, for the game's canvas to leave free.
    const float strip = kBannerHeight * scaler->scaleFactor();
    // The scale factor turns canvas units into pixels: at 1.5 the 112-unit strip reserves 168. An
    // edge without a banner goes back to 0 on the same frame.
    engine::Screen::reservedTop = top ? strip : 0.f;
    engine::Screen::reservedBottom = bottom ? strip : 0.f;
}

// The reserves are static and outlive this component, so without the reset a later canvas would
// still leave room for a strip that is gone.
void AdOverlay::OnDestroy() {
    engine::Screen::reservedTop = 0;
    engine::Screen::reservedBottom = 0;
}

namespace ad_overlay {

AdOverlay* Build(engine::Scene& scene) {
    GameObject* canvas = scene.CreateGameObject("AdCanvas");
    canvas->transform()->MakeRect();
    canvas->AddComponent<engine::Canvas>();
    // It covers the whole window, reserved strips and bands included, at the scale the camera has.
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->fitsBesideReservedEdges = false;
    scaler->drivesCamera = false;
    auto* overlay = canvas->AddComponent<AdOverlay>();
    overlay->scaler = scaler;

    overlay->card = MakeFill("AdCard", canvas->transform());
    AddImage(overlay->card, "", palette::kInk);  // takes every touch while the ad runs
    engine::Image* panel = Panel(overlay->card->transform(), "Panel", {620, 760}, {0, 40});
    overlay->cardTitle = TextAt(panel->transform(), "Title", "", {560, 260}, {0, 180}, 48);
    overlay->cardCountdown = TextAt(panel->transform(), "Countdown", "", {560, 80}, {0, -120}, 36, palette::kGold);
    // Half of the 620 by 760 panel less 24 gives (286, 356), just inside its top right corner. The
    // scene is looked up at the tap, and a tap with no scene does nothing.
    CloseButton(panel->transform(), {310 - 24, 380 - 24}, [overlay] {
        if (engine::Scene* s = overlay->scene()) engine::AdNetworks::Of(*s).CloseShown();
    });
    overlay->card->SetActive(false);
    overlay->bannerTopText = BannerStrip(canvas->transform(), "BannerTop", true, overlay->bannerTop);
    overlay->bannerBottomText = BannerStrip(canvas->transform(), "BannerBottom", false, overlay->bannerBottom);
    SetSortingOrder(canvas, sorting_orders::kAds);
    return overlay;
}

}  // namespace ad_overlay
