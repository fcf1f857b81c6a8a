/*
 * Runs the Facebook formats in a cycle of request, load and reload: a Request method renews the
 * unit, sets its handlers and loads; success clears the retry counter, failure plans a delayed
 * reload, and closing a full-screen ad loads the next. Readiness is kept in flags that the load
 * callbacks raise. Showing an interstitial or video lowers its flag, while the banner's stays up
 * until the banner is hidden or requested again.
 */
#include "ads/AdFacebook.h"

#include "engine/core/Time.h"

using engine::AdFormat;

// The test device is the only setting sent; without one the map is empty.
std::map<std::string, std::string> AdFacebook::Settings() const {
    if (mTestDevice.empty()) return {};
    return {{"test_device", mTestDevice}};
}

void AdFacebook::RequestBanner() {
    if (idBanner.empty()) {
        DebugLog("RequestBanner id = null");
        return;
    }
    // Lowered before the old view is disposed, so ShowBanner is refused until the new view has
    // loaded.
    bannerLoaded = false;
    engine::AdUnit& view = Renew(bannerAd, AdFormat::Banner, idBanner);
    view.onLoaded = [this] {
        DebugLog("Banner Loaded.");
        bannerLoaded = true;
        bannerRetry = 0;
        SafeCallback(AdEvent::banner_loaded);
    };
    view.onFailedToLoad = [this](const std::string& error) {
        DebugLog("Banner Failed To Load With Error: " + error);
        bannerLoaded = false;
        RetryAfterFailure(bannerRetry, [this] {
            // The slot is read when the delay ends. HideBanner may have put a new view there
            // meanwhile, and then that one is loaded.
            if (bannerAd) bannerAd->Load(Settings());
        });
        SafeCallback(AdEvent::banner_failed);
    };
    view.Load(Settings());
}

void AdFacebook::RequestInterstitial() {
    if (idInterstitail.empty()) {
        DebugLog("RequestInterstitial id = null");
        return;
    }
    engine::AdUnit& ad = Renew(interstitialAd, AdFormat::Interstitial, idInterstitail);
    mInterstitialAsked = engine::Time::time;
    ad.onLoaded = [this] {
        DebugLog("AdSdk Facebook Interstitial Loaded.");
        interstitialLoaded = true;
        interstitialRetry = 0;
        DebugLog("AdSdk Facebook Request Interstitial sec: " + std::to_string(engine::Time::time - mInterstitialAsked));
        SafeCallback(AdEvent::interstitial_loaded);
    };
    ad.onFailedToLoad = [this](const std::string& error) {
        DebugLog("AdSdk Facebook Interstitial Failed To Load With Error: " + error);
        interstitialLoaded = false;
        RetryAfterFailure(interstitialRetry, [this] {
            if (interstitialAd) interstitialAd->Load(Settings());
        });
        SafeCallback(AdEvent::interstitial_failed);
    };
    ad.onClosed = [this] {
        DebugLog("Interstitial Close.");
        // The same unit is loaded again with its handlers in place; interstitialLoaded, lowered at
        // showing, goes up with the next load callback.
        if (interstitialAd) interstitialAd->Load(Settings());
    };
    ad.Load(Settings());
}

void AdFacebook::RequestVideo() {
    if (idVideo.empty()) {
        DebugLog("RequestVideo id empty");
        return;
    }
    engine::AdUnit& video = Renew(rewardedVideoAd, AdFormat::RewardedVideo, idVideo);
    mVideoAsked = engine::Time::time;
    video.onLoaded = [this] {
        videoLoaded = true;
        rewardVideoRetry = 0;
        DebugLog("RewardedVideo sec: " + std::to_string(engine::Time::time - mVideoAsked));
        SafeCallback(AdEvent::rewardvideo_loaded);
    };
    video.onFailedToLoad = [this](const std::string& error) {
        DebugLog("RewardedVideo Failed. Error: " + error);
        videoLoaded = false;
        RetryAfterFailure(rewardVideoRetry, [this] {
            if (rewardedVideoAd) rewardedVideoAd->Load(Settings());
        });
        SafeCallback(AdEvent::rewardvideo_failed);
    };
    video.onOpening = [this] { DebugLog("RewardedVideo Logged Impression."); };
    // Reported as soon as the video is completed, without waiting for it to close.
    video.onRewarded = [this] {
        DebugLog("RewardedVideo Completed.");
        SafeCallback(AdEvent::rewardvideo_finished);
    };
    video.onClosed = [this] {
        DebugLog("RewardedVideo Closed.");
        if (rewardedVideoAd) rewardedVideoAd->Load(Settings());
    };
    video.Load(Settings());
}

void AdFacebook::ShowBanner() {
    if (!IsBannerLoaded() || !bannerAd) return;
    // Placed at each showing, so a change of bannerPosition after the load still takes effect.
    bannerAd->atTop = bannerPosition == AdBannerPosition::Top;
    bannerAd->Show();
}

void AdFacebook::HideBanner() {
    // Hiding disposes the view, so the next banner costs a new load.
    bannerLoaded = false;
    // RequestBanner would dispose the view too, but it returns early on an empty id; done here,
    // the view goes away in that case as well.
    Dispose(bannerAd);
    RequestBanner();
}

void AdFacebook::ShowInterstitial() {
    if (!IsInterstitalLoaded()) return;
    interstitialAd->Show();
    // One load allows one showing: further calls are refused until the reload that closing starts
    // has come in.
    interstitialLoaded = false;
}

void AdFacebook::ShowRewardedVideo() {
    if (!IsVideoLoaded()) return;
    rewardedVideoAd->Show();
    // Works as for the interstitial, with onClosed starting the load that raises the flag again.
    videoLoaded = false;
}
