/*
 * Loads one interstitial and one rewarded placement at initialisation and loads each again after
 * it closes or fails. Slot 1 of mUnits holds the interstitial and slot 2 the video, and a
 * placement without an id leaves its slot unfilled.
 */
#include "ads/AdUnity.h"

#include "engine/audio/AudioListener.h"

void AdUnity::OnInit() {
    if (mInitialized) {
        DebugLog("Unity Ads is already initialized.");
    } else {
        mConsent = gdprAgreeState ? "true" : "false";
        mInitialized = true;
        if (!idInterstitail.empty()) KeepReady(mUnits[1], engine::AdFormat::Interstitial, idInterstitail);
        if (!idVideo.empty()) KeepReady(mUnits[2], engine::AdFormat::RewardedVideo, idVideo);
    }
    AdBase::OnInit();
}

void AdUnity::KeepReady(std::shared_ptr<engine::AdUnit>& slot, engine::AdFormat format, const std::string& placement) {
    engine::AdUnit& unit = Renew(slot, format, placement);
    engine::AdUnit* raw = &unit;
    unit.onFailedToLoad = [this, raw](const std::string&) {
        DelayRetry(static_cast<float>(retryInterval), [raw] { raw->Load(); });
    };
    unit.onClosed = [raw] { raw->Load(); };
    unit.Load();
}

void AdUnity::ShowInterstitial() {
    if (IsInterstitalLoaded()) mUnits[1]->Show();
}

void AdUnity::ShowRewardedVideo() {
    if (!mUnits[2]) return;
    if (!IsVideoLoaded()) {
        DebugLog("Unity Video Failed.");
        SafeCallback(AdEvent::rewardvideo_failed);
        return;
    }
    engine::AdUnit& video = *mUnits[2];
    // Reward and close arrive as separate callbacks, so they share this flag; the finish event
    // goes out only on close, and only if the reward came.
    auto rewarded = std::make_shared<bool>(false);
    video.onRewarded = [rewarded] { *rewarded = true; };
    engine::AdUnit* raw = &video;
    // Read before muting, so that closing restores the earlier volume.
    const float volume = engine::AudioListener::volume;
    if (mute) engine::AudioListener::volume = 0;
    // Replaces the handler set by KeepReady, so it has to start the next load itself.
    video.onClosed = [this, raw, rewarded, volume] {
        engine::AudioListener::volume = volume;
        if (*rewarded) {
            DebugLog("Unity Video completed. User can get rewarded.");
            SafeCallback(AdEvent::rewardvideo_finished);
        } else {
            DebugLog("Unity Video Skipped.");
        }
        raw->Load();
    };
    video.Show();
}
