// The gift icon: a small button on several screens showing the icon of a recommended campaign. It
// appears once a recommended campaign is ready and stays as it is when none is; a tap shows that
// campaign's picture as an interstitial (and, when one-time, hides the icon).
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
struct SelfAdCampaign;

class UIGiftIcon : public engine::Component {
public:
    engine::GameObject* uiGiftGo = nullptr;
    engine::Image* uiGift = nullptr;
    engine::Button* uiGiftBtn = nullptr;
    bool oneTime = false;
    int refreshSeconds = 60;
    std::shared_ptr<SelfAdCampaign> currentCampaign;

    void Awake() override;
    void ShowAdIcon();
    void OnClick();
};
