// The self-promotion banner: two strips (top and bottom) that slide in and out on request, only on an
// install that may promote the maker's apps; a tap on either opens the store page of the promoted app
// with the game's referrer.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class TweenAnimation;
}  // namespace engine

class UISelfAdBanner : public engine::Component {
public:
    engine::TweenAnimation* mTopBannerAnimation = nullptr;
    engine::TweenAnimation* mBottomBannerAnimation = nullptr;
    engine::Button* mTopBannerButton = nullptr;
    engine::Button* mBottomBannerButton = nullptr;
    std::string promotionUrl = "market://details?id=bricks.corvelle.breaker.puzzle";

    void InitWidgets();
    void ShowBanner(bool isTop);
    void HideBanner(bool isTop);
    void OnClick();
    // The link a tap opens: the promotion link with the escaped referrer of this game.
    std::string PromotionLink() const;
};
