// The quit prompt with a campaign: a campaign picture, "more" and close buttons that keep playing,
// and the exit button that saves and ends the game. The ad banner steps aside while it is
// up. A tap on the picture opens the campaign's link; the prompt stays.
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

class SelfAdQuitDialog : public UIFloatDialog, public SelfAdQuitView {
public:
    engine::Image* uiAdImage = nullptr;
    engine::Button* uiCloseBtn = nullptr;
    engine::Button* uiMoreBtn = nullptr;
    bool isPortrait = true;
    std::vector<std::string> appTagName;
    std::shared_ptr<SelfAdCampaign> adUnit;
    engine::Button* uiExitBtn = nullptr;
    engine::GameObject* uiChild = nullptr;  // the dialog's body

    void Awake() override;
    void BeforeShow() override;
    void AfterClose() override;
    void SetAd(std::shared_ptr<SelfAdCampaign> ad) override;
    void ShowQuitDialog() override;
    void Exit();
    void OnAdClick();
};
