/*
 * Carries out what the ad networks share: taking over settings, asking for the first ads,
 * reporting events and repeating failed loads. Init copies the configuration, reads priorities and
 * ids, and last calls OnInit, which requests each format that is switched on and has a priority of
 * at least 1. The requests are virtual, so they land in the concrete network. The configuration
 * should be ready before Init, since its values are copied here and not followed afterwards.
 */
#include "ads/AdBase.h"

#include "ads/AdConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"

namespace {

// The arguments are taken by value because they must outlast the call that starts the coroutine.
// The watch is tested after the wait: the callback may hold a plain pointer to the adapter and
// must not run once that is gone.
engine::Routine RunAfter(float seconds, engine::LifeWatch alive, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    if (alive.Alive() && callback) callback();
}

}  // namespace

void AdBase::Init(engine::GameObject* go, bool gdprState, EventCallback callback) {
    AdConfig* config = AdConfig::Instance();
    if (config) {
        bannerPosition = config->bannerPosition;
        retryInterval = config->retry_interval;
        retryTimes = config->retry_times;
    }
    gdprAgreeState = gdprState;
    // Set before OnInit, which already reports the request events through it.
    eventCallback = std::move(callback);
    bannerRetry = interstitialRetry = rewardVideoRetry = 0;
    bannerLoaded = interstitialLoaded = false;
    goParent = go;
    // Priorities and ids must be in place before OnInit: it skips formats with a priority below 1,
    // and the networks' requests return early on an empty id.
    GetPriority();
    GetAdIds();
    OnInit();
}

void AdBase::OnInit() {
    AdConfig* config = AdConfig::Instance();
    if (!config) return;
    if (config->showBanner && priorityBanner >= 1) {
        // Reported before the call, so the facade hears of the request ahead of a result that the
        // network may give inside it.
        SafeCallback(AdEvent::banner_request);
        RequestBanner();
    }
    if (config->showInterstitial && priorityInterstitial >= 1) {
        SafeCallback(AdEvent::interstitial_request);
        RequestInterstitial();
    }
    if (config->showRewardedVideo && priorityVideo >= 1) {
        SafeCallback(AdEvent::rewardvideo_request);
        RequestVideo();
    }
    if (config->showRectangle && priorityRectangle >= 1) {
        SafeCallback(AdEvent::rectangle_request);
        RequestRectangle();
    }
}

void AdBase::SafeCallback(AdEvent adEvent) {
    if (eventCallback) eventCallback(this, adEvent);
}

void AdBase::DebugLog(const std::string& text) const {
    if (debugLog) engine::Debug::Log("[AdBase " + ToString() + "] " + text);
}

engine::Scene* AdBase::AdScene() const {
    if (goParent && goParent->scene()) return goParent->scene();
    return engine::Scene::Current();
}

void AdBase::DelayRetry(float delaySeconds, std::function<void()> callback) {
    engine::Scene* scene = AdScene();
    // Without a scene there is no scheduler to wait on, and the callback is dropped.
    if (!scene) return;
    scene->Routines().Start(RunAfter(delaySeconds, mToken.Watch(), std::move(callback)), nullptr, this);
}

void AdBase::RetryAfterFailure(int& retryCounter, std::function<void()> request) {
    // Compares before counting: with retryTimes 2, failures at counters 0 and 1 each plan a reload
    // and the third plans none. The networks set the counter back to 0 on a successful load, so
    // the limit is on failures in a row.
    if (retryCounter < retryTimes) {
        DelayRetry(static_cast<float>(retryInterval), std::move(request));
        ++retryCounter;
    }
}

void AdBase::GetPriority() {
    AdConfig* config = AdConfig::Instance();
    if (!config) return;
    const std::string name = ToString();
    // The tables are kept in locals because the lookups take their address. A missing option keeps
    // the present priority. For the network named "fb", the banner priority is "fb_b" in
    // "banner_opts".
    const OptionTable banner = config->GetOpts("banner_opts");
    const OptionTable full = config->GetOpts("full_opts");
    const OptionTable video = config->GetOpts("video_opts");
    const OptionTable rect = config->GetOpts("rect_opts");
    priorityBanner = AdConfig::GetOptAsInt(&banner, name + "_b", priorityBanner);
    priorityInterstitial = AdConfig::GetOptAsInt(&full, name + "_f", priorityInterstitial);
    priorityVideo = AdConfig::GetOptAsInt(&video, name + "_v", priorityVideo);
    priorityRectangle = AdConfig::GetOptAsInt(&rect, name + "_r", priorityRectangle);
    DebugLog("GetPriority priorityBanner:" + std::to_string(priorityBanner) + ", priorityInterstitial:" +
             std::to_string(priorityInterstitial) + ", priorityVideo:" + std::to_string(priorityVideo) +
             ", priorityRectangle:" + std::to_string(priorityRectangle));
}

void AdBase::GetAdIds() {
    AdConfig* config = AdConfig::Instance();
    if (!config) return;
    const std::string name = ToString();
    const OptionTable ids = config->GetOpts(name + "_ids");
    if (ids.Count() == 0) {
        DebugLog("GetAdIds get ad ids failed.");
        return;
    }
    idBanner = AdConfig::GetOptAsString(&ids, name + "_b", idBanner);
    idInterstitail = AdConfig::GetOptAsString(&ids, name + "_f", idInterstitail);
    idVideo = AdConfig::GetOptAsString(&ids, name + "_v", idVideo);
    idRectangle = AdConfig::GetOptAsString(&ids, name + "_r", idRectangle);
    // Unlike the ids above, a missing key clears this instead of keeping the old value.
    appKey = AdConfig::GetOptAsString(&ids, "app_key", "");
}
