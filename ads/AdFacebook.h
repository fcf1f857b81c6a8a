// Facebook Audience Network: banners, interstitials and rewarded videos.
#pragma once

#include <memory>
#include <string>

#include "ads/AdNetworkAdapter.h"

// Keeps the Facebook state: three of the base's four unit slots, and a loaded flag per format that
// the show and query methods go by. Rectangles are not overridden, so the base's empty versions
// answer for them. The name "fb" both prefixes the option keys and picks the device's network.
class AdFacebook : public AdNetworkAdapter {
public:
    // References into the base's array, whose units the base destructor disposes.
    std::shared_ptr<engine::AdUnit>& bannerAd = mUnits[0];
    std::shared_ptr<engine::AdUnit>& interstitialAd = mUnits[1];
    std::shared_ptr<engine::AdUnit>& rewardedVideoAd = mUnits[2];
    // The base has loaded flags for the other formats but none for videos.
    bool videoLoaded = false;
    bool getReward = false;

    std::string ToString() const override { return "fb"; }
    void RequestBanner() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    void AddTestDevice(const std::string& deviceId) override { mTestDevice = deviceId; }
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override { return interstitialLoaded; }
    bool IsVideoLoaded() override { return videoLoaded; }

protected:
    std::string NetworkKey() const override { return "fb"; }

private:
    std::map<std::string, std::string> Settings() const;
    std::string mTestDevice;
    double mInterstitialAsked = 0, mVideoAsked = 0;
};
