// One ad network as the ad facade sees it: its name, per-format priorities and ids from the remote
// settings, per-format loaded flags and re-request counters, the order formats are requested in at
// start, the timed re-request after a failed load, and the one event callback that reports to the
// facade. The concrete networks override the request, show and query operations.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdBannerPosition.h"
#include "engine/core/LifeToken.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class AdBase {
public:
    enum class AdEvent {
        banner_loaded = 0,
        banner_failed = 1,
        interstitial_loaded = 2,
        interstitial_failed = 3,
        interstitial_opened = 4,
        interstitial_closed = 5,
        rewardvideo_loaded = 6,
        rewardvideo_failed = 7,
        rewardvideo_opened = 8,
        rewardvideo_finished = 9,
        rewardvideo_closed = 10,
        interstitial_request = 11,
        rewardvideo_request = 12,
        banner_request = 13,
        rectangle_request = 14,
        rectangle_loaded = 15,
        rectangle_failed = 16,
    };
    using EventCallback = std::function<void(AdBase*, AdEvent)>;

    EventCallback eventCallback;
    AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
    int priorityBanner = 0;
    int priorityInterstitial = 0;
    int priorityVideo = 0;
    int priorityRectangle = 0;
    engine::GameObject* goParent = nullptr;
    std::string appKey;
    std::string idBanner;
    std::string idInterstitail;
    std::string idVideo;
    std::string idRectangle;
    bool bannerLoaded = false;
    bool rectangleLoaded = false;
    bool interstitialLoaded = false;
    int retryInterval = 10;
    int retryTimes = 5;
    int bannerRetry = 0;
    int interstitialRetry = 0;
    int rewardVideoRetry = 0;
    int rectangleRetry = 0;
    bool gdprAgreeState = true;
    bool debugLog = true;

    virtual ~AdBase() = default;

    virtual std::string ToString() const { return "adbase"; }
    virtual void ChangeParent(engine::GameObject* go) { goParent = go; }
    virtual void Init(engine::GameObject* go, bool gdprState, EventCallback callback);
    virtual void OnInit();
    virtual void RequestBanner() {}
    virtual void RequestRectangle() {}
    virtual void RequestInterstitial() {}
    virtual void RequestVideo() {}
    virtual void AddTestDevice(const std::string& /*deviceId*/) {}
    virtual void SplashScreen() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedVideo() {}
    virtual bool IsBannerLoaded() { return false; }
    virtual bool IsInterstitalLoaded() { return false; }
    virtual bool IsVideoLoaded() { return false; }
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void SetMute() {}
    virtual bool IsRectangleLoaded() { return false; }
    virtual void ShowRectangle(float /*x*/, float /*y*/) {}
    virtual void HideRectangle() {}

    void SafeCallback(AdEvent adEvent);
    void DebugLog(const std::string& text) const;
    // Runs the callback once after the given seconds on the frame scheduler, unless this adapter is gone.
    void DelayRetry(float delaySeconds, std::function<void()> callback);
    void GetPriority();
    void GetAdIds();

protected:
    // The retry policy shared by the networks that load ads themselves: a failed load of a format
    // re-requests it after retryInterval while its counter is below retryTimes.
    void RetryAfterFailure(int& retryCounter, std::function<void()> request);
    // The scene the adapter lives in (its parent's, else the current one).
    engine::Scene* AdScene() const;

private:
    engine::LifeToken mToken;
};
