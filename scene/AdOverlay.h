// What the device's ad networks put on screen, over everything of the game on a canvas of its own:
// a full-screen test card while an interstitial or rewarded video runs (the network and format, a
// countdown, a close button; it takes every touch, so nothing of the game beneath is pressed), and
// the banner strip along the window's top or bottom edge while a banner is visible. The strip's part
// of the window is reserved while it shows, so the game's canvas fits into the rest.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Scene;
class CanvasScaler;
class Text;
}  // namespace engine

class AdOverlay : public engine::Component {
public:
    engine::GameObject* card = nullptr;
    engine::Text* cardTitle = nullptr;
    engine::Text* cardCountdown = nullptr;
    engine::GameObject* bannerTop = nullptr;
    engine::GameObject* bannerBottom = nullptr;
    engine::Text* bannerTopText = nullptr;
    engine::Text* bannerBottomText = nullptr;
    engine::CanvasScaler* scaler = nullptr;

    static constexpr float kBannerHeight = 112;  // canvas units

    void LateUpdate() override;
    void OnDestroy() override;

private:
    const void* mShownUnit = nullptr;
    int mShownSecond = -1;
};

namespace ad_overlay {
// The overlay's canvas, created after the game's so that it is drawn and hit first.
AdOverlay* Build(engine::Scene& scene);
}  // namespace ad_overlay
