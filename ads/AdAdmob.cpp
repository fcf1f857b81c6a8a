/*
 * Makes an AdMob unit for each format, hooks up its callbacks and asks for a first load; from then
 * on the callbacks drive it. A successful load clears the format's retry counter and reports to
 * the facade, while a failure hands a delayed reload to RetryAfterFailure. A closed interstitial
 * or video loads again at once, so a Request call starts a cycle rather than a single ad. The Show
 * methods do nothing until their format is loaded.
 */
#include "ads/AdAdmob.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/CutOutHelper.h"

using engine::AdFormat;

// Called for every load, retries included, so a consent or test device changed since the last load
// counts in the next. Without consent and with device "T1" the result holds npa = 1 and
// test_device = T1; with consent and no device it is empty.
std::map<std::string, std::string> AdAdmob::BuildRequest() const {
    std::map<std::string, std::string> extras;
    if (!gdprAgreeState) extras["npa"] = "1";
    if (!testDeviceId.empty()) extras["test_device"] = testDeviceId;
    return extras;
}

// Measures on the engine's clock and gives six decimals: asked at 10 and loaded at 12.5 reads
// "2.500000".
std::string AdAdmob::Seconds(double since) { return std::to_string(engine::Time::time - since); }

void AdAdmob::RequestBanner() {
    // A banner would sit in the notch of such a display: AdMob banners are never asked for there.
    if (CutOutHelper::Instance()->IsCutoutDisplay()) {
        DebugLog("cutout display.");
        return;
    }
    if (idBanner.empty()) {
        DebugLog("banner id empty.");
        return;
    }
    // Cleared before the old view is disposed, so ShowBanner does nothing until the new one has
    // loaded.
    bannerLoaded = false;
    engine::AdUnit& view = Renew(bannerView, AdFormat::Banner, idBanner);
    view.atTop = bannerPosition == AdBannerPosition::Top;
    mBannerAsked = engine::Time::time;
    // The handlers go in before Load, so that an answer given during that call is not missed.
    view.onLoaded = [this] {
        bannerLoaded = true;
        bannerRetry = 0;
        DebugLog("OnAdLoaded request banner sec: " + Seconds(mBannerAsked));
        // A loaded banner stays hidden until ShowBanner. Hiding comes before the event, or a
        // ShowBanner made by the facade in answer to it would be undone.
        bannerView->Hide();
        SafeCallback(AdEvent::banner_loaded);
    };
    view.onFailedToLoad = [this](const std::string& error) {
        DebugLog("RequestBanner OnAdFailedToLoad error: " + error);
        bannerLoaded = false;
        RetryAfterFailure(bannerRetry, [this] {
            // Looks at the slot when the delay ends: the unit may have been replaced or disposed
            // by then, and the reload goes to whichever unit is there.
            if (bannerView) bannerView->Load(BuildRequest());
        });
        SafeCallback(AdEvent::banner_failed);
    };
    view.Load(BuildRequest());
}

void AdAdmob::RequestInterstitial() {
    if (idInterstitail.empty()) {
        DebugLog("interstitial id empty.");
        return;
    }
    engine::AdUnit& ad = Renew(interstitial, AdFormat::Interstitial, idInterstitail);
    mInterstitialAsked = engine::Time::time;
    ad.onLoaded = [this] {
        DebugLog("interstitial OnAdLoaded");
        interstitialLoaded = true;
        interstitialRetry = 0;
        DebugLog("request interstitial sec: " + Seconds(mInterstitialAsked));
        SafeCallback(AdEvent::interstitial_loaded);
    };
    ad.onFailedToLoad = [this](const std::string& error) {
        DebugLog("interstitial OnAdFailedToLoad error: " + error);
        interstitialLoaded = false;
        RetryAfterFailure(interstitialRetry, [this] {
            if (interstitial) interstitial->Load(BuildRequest());
        });
        SafeCallback(AdEvent::interstitial_failed);
    };
    ad.onOpening = [this] {
        DebugLog("interstitial OnAdOpening");
        SafeCallback(AdEvent::interstitial_opened);
    };
    // An interstitial serves one showing, so the next is loaded on the same unit as soon as this
    // one closes, and the handlers set here serve it too.
    ad.onClosed = [this] {
        DebugLog("interstitial OnAdClosed");
        interstitialLoaded = false;
        interstitial->Load(BuildRequest());
        SafeCallback(AdEvent::interstitial_closed);
    };
    ad.Load(BuildRequest());
}

void AdAdmob::RequestVideo() {
    if (idVideo.empty()) {
        DebugLog("rewardvideo id empty.");
        return;
    }
    // Unlike the other formats, the video unit is made once and keeps its handlers; a further
    // RequestVideo skips this block and only loads again. The id is therefore fixed by the call
    // that made the unit.
    if (!rewardBasedVideo) {
        engine::AdUnit& video = Renew(rewardBasedVideo, AdFormat::RewardedVideo, idVideo);
        mVideoAsked = engine::Time::time;
        video.onLoaded = [this] {
            DebugLog("rewardvideo OnAdLoaded");
            rewardVideoRetry = 0;
            DebugLog("request video sec: " + Seconds(mVideoAsked));
            SafeCallback(AdEvent::rewardvideo_loaded);
        };
        video.onFailedToLoad = [this](const std::string& error) {
            engine::Debug::Log("rewardvideo OnAdFailedToLoad error: " + error);
            RetryAfterFailure(rewardVideoRetry, [this] {
                if (rewardBasedVideo) rewardBasedVideo->Load(BuildRequest());
            });
            SafeCallback(AdEvent::rewardvideo_failed);
        };
        video.onOpening = [this] {
            // A reward noted for an earlier video must not count for this one.
            getReward = false;
            DebugLog("rewardvideo OnAdOpening");
        };
        video.onRewarded = [this] {
            DebugLog("rewardvideo OnAdRewarded");
            getReward = true;
        };
        video.onClosed = [this] {
            DebugLog("rewardvideo OnAdClosed");
            // The reward is noted when earned but reported only at closing. A video closed early
            // leaves getReward false, so no rewardvideo_finished goes out, yet the next load
            // starts either way.
            if (getReward) {
                SafeCallback(AdEvent::rewardvideo_finished);
                getReward = false;
            }
            if (rewardBasedVideo) rewardBasedVideo->Load(BuildRequest());
        };
    }
    rewardBasedVideo->Load(BuildRequest());
}

void AdAdmob::RequestRectangle() {
    if (idRectangle.empty()) {
        DebugLog("rectanle id empty.");
        return;
    }
    rectangleLoaded = false;
    engine::AdUnit& view = Renew(rectangleView, AdFormat::Rectangle, idRectangle);
    mRectangleAsked = engine::Time::time;
    view.onLoaded = [this] {
        rectangleLoaded = true;
        rectangleRetry = 0;
        DebugLog("RequestRectangle OnAdLoaded sec: " + Seconds(mRectangleAsked));
        // Hidden before the event, as with the banner, because the facade may answer it with
        // ShowRectangle.
        rectangleView->Hide();
        SafeCallback(AdEvent::rectangle_loaded);
    };
    view.onFailedToLoad = [this](const std::string& error) {
        DebugLog("RequestRectangle OnAdFailedToLoad error: " + error);
        rectangleLoaded = false;
        RetryAfterFailure(rectangleRetry, [this] {
            if (rectangleView) rectangleView->Load(BuildRequest());
        });
        SafeCallback(AdEvent::rectangle_failed);
    };
    DebugLog("RequestRectangle loadAd, send request.");
    view.Load(BuildRequest());
}

void AdAdmob::ShowBanner() {
    // The flag belongs to the base class and says nothing about the slot, so both are checked
    // before the pointer is used.
    if (IsBannerLoaded() && bannerView) bannerView->Show();
}

// Keeps the view and its loaded flag, so a later ShowBanner brings the same banner back without a
// new load.
void AdAdmob::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdAdmob::ShowInterstitial() {
    // The check also covers an empty slot, since IsInterstitalLoaded is false while there is no
    // unit.
    if (IsInterstitalLoaded()) interstitial->Show();
}

void AdAdmob::ShowRewardedVideo() {
    if (IsVideoLoaded()) rewardBasedVideo->Show();
}

void AdAdmob::ShowRectangle(float x, float y) {
    if (!IsRectangleLoaded() || !rectangleView) return;
    rectangleView->position = {x, y};
    rectangleView->Show();
}

void AdAdmob::HideRectangle() {
    if (rectangleView) rectangleView->Hide();
}
