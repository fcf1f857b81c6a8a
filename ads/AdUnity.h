// Unity Ads: interstitial and rewarded-video placements, which the network keeps ready by itself once
// initialised; the adapter only asks whether a placement is ready and shows it.
#pragma once

#include <string>

#include "ads/AdNetworkAdapter.h"

class AdUnity : public AdNetworkAdapter {
public:
    bool mute = false;

    std::string ToString() const override { return "u3d2"; }
    void OnInit() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsInterstitalLoaded() override { return Ready(mUnits[1]); }
    bool IsVideoLoaded() override { return Ready(mUnits[2]); }
    void SetMute() override { mute = true; }
    bool Initialized() const { return mInitialized; }
    const std::string& Consent() const { return mConsent; }

protected:
    std::string NetworkKey() const override { return "u3d"; }

private:
    static bool Ready(const std::shared_ptr<engine::AdUnit>& placement) { return placement && placement->IsLoaded(); }
    // The network's own caching of a placement: it loads and reloads after every show and failure.
    void KeepReady(std::shared_ptr<engine::AdUnit>& slot, engine::AdFormat format, const std::string& placement);
    bool mInitialized = false;
    std::string mConsent;
};
