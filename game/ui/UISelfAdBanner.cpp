/*
 * Hooks both strip buttons to one click handler, slides a strip in or out by playing its tween
 * forward or backwards, and builds the store link that a tap opens.
 */
#include "game/ui/UISelfAdBanner.h"

#include "ads/AdSdk.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/device/LinkOpener.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "services/AnalyticsManager.h"
#include "services/Utils.h"

void UISelfAdBanner::InitWidgets() {
    gameObject()->SetActive(true);
    for (engine::Button* button : {mTopBannerButton, mBottomBannerButton}) {
        if (button) button->onClick.AddListener([this] { OnClick(); });
    }
}

void UISelfAdBanner::ShowBanner(bool isTop) {
    const AdSdk* ads = AdSdk::Instance();
    // Only showing asks for permission; hiding does not, so a strip already out can still be slid
    // back after permission ends.
    if (!ads || !ads->MayShowSelfPromotion()) return;
    if (engine::TweenAnimation* slide = isTop ? mTopBannerAnimation : mBottomBannerAnimation) slide->DOPlayForward();
}

void UISelfAdBanner::HideBanner(bool isTop) {
    if (engine::TweenAnimation* slide = isTop ? mTopBannerAnimation : mBottomBannerAnimation) slide->DOPlayBackwards();
}

// The referrer is itself a query string, so it is escaped to stay one parameter of the outer link;
// promotionUrl must already contain its "?".
std::string UISelfAdBanner::PromotionLink() const {
    return promotionUrl + "&referrer=" +
           Velmora::Utils::EscapeURL(std::string("utm_source=") + engine::Application::identifier +
                                     "&utm_campaign=SelfBanner");
}

void UISelfAdBanner::OnClick() {
    engine::LinkOpener::Open(PromotionLink());
    AnalyticsManager::Instance()->OnEvent("SelfAd", "Banner");
}
