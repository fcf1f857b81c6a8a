// The campaign interstitial: one of the campaign's portrait pictures over the whole screen with a
// close button. It opens once the picture has loaded (a picture that fails keeps the image as it
// was); a tap on the picture opens the campaign's link and closes the dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/SelfAdViews.h"
#include "game/ui/UIFloatDialog.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class SelfAdInterstitial : public UIFloatDialog, public SelfAdInterstitialView {
public:
    engine::Image* uiAdImage = nullptr;
    engine::Image* uiAdTag = nullptr;  // kept hidden
    engine::Button* uiCloseBtn = nullptr;
    bool isPortrait = true;
    std::vector<std::string> appTagName;
    std::shared_ptr<SelfAdCampaign> adUnit;
    std::string tracking;

    void Awake() override;
    void SetAd(std::shared_ptr<SelfAdCampaign> ad, const std::string& trackingLabel) override;
    void ShowAdInterstitial() override;
    void OnAdClick();
};
