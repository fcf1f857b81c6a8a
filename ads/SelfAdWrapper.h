// The "own" ad adapter: the maker's campaigns take part in the facade's interstitial lottery like a
// network would, shown as the full-screen campaign picture. It has no banner and reports no events
// of its own; its interstitial is loaded once some campaign has a portrait picture ready.
#pragma once

#include <memory>
#include <string>

#include "ads/AdBase.h"
#include "engine/core/LifeToken.h"

class SelfAd;
class SelfAdInterstitialView;
struct SelfAdCampaign;

class SelfAdWrapper : public AdBase {
public:
    SelfAd* selfAd = nullptr;
    engine::GameObject* canvasGo = nullptr;
    // The campaign interstitial's object: found under the canvas, or made on first use.
    engine::Ref<engine::GameObject> uiInterstitial;

    std::string ToString() const override { return "own"; }
    void Init(engine::GameObject* go, bool gdprState, EventCallback callback) override;
    void ChangeParent(engine::GameObject* go) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerLoaded() override { return false; }
    bool IsInterstitalLoaded() override;
    void ShowInterstitial() override;
    void ShowInterstitial(const std::shared_ptr<SelfAdCampaign>& campaign, const std::string& tracking);

    // Portrait unless the screen is wider than tall.
    static bool IsPortrait();

private:
    void FindInterstitial();
};
