// Google AdMob: banners, interstitials, rewarded videos and rectangles.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/AdNetworkAdapter.h"

// Holds the AdMob state behind the common ad interface and answers the loaded queries. Banners and
// rectangles are answered from flags that the load callbacks set, interstitials and videos by
// asking the unit itself. The name "admob" serves twice: ToString prefixes the option keys in the
// settings, and NetworkKey picks the device's network when a unit is made.
class AdAdmob : public AdNetworkAdapter {
public:
    // These four are other names for the base's slots, not owners of their own: the base
    // destructor disposes the units by walking mUnits.
    std::shared_ptr<engine::AdUnit>& bannerView = mUnits[0];
    std::shared_ptr<engine::AdUnit>& interstitial = mUnits[1];
    std::shared_ptr<engine::AdUnit>& rewardBasedVideo = mUnits[2];
    std::shared_ptr<engine::AdUnit>& rectangleView = mUnits[3];
    // True from the reward until the video has closed.
    bool getReward = false;
    std::string testDeviceId;

    std::string ToString() const override { return "admob"; }
    void RequestBanner() override;
    void RequestRectangle() override;
    void RequestInterstitial() override;
    void RequestVideo() override;
    void AddTestDevice(const std::string& deviceId) override { testDeviceId = deviceId; }
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() override { return bannerLoaded; }
    bool IsInterstitalLoaded() override { return interstitial && interstitial->IsLoaded(); }
    bool IsVideoLoaded() override { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }
    bool IsRectangleLoaded() override { return rectangleLoaded; }
    void ShowRectangle(float x, float y) override;
    void HideRectangle() override;

protected:
    std::string NetworkKey() const override { return "admob"; }

private:
    // The extras of a fresh request: "npa" = "1" without consent, the test device when one is set.
    std::map<std::string, std::string> BuildRequest() const;
    static std::string Seconds(double since);
    // Engine times noted when a unit is made, used only to log how long loading took.
    double mBannerAsked = 0, mRectangleAsked = 0, mInterstitialAsked = 0, mVideoAsked = 0;
};
