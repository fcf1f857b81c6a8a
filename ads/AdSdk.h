// The game's one door into advertising: builds one adapter per configured provider, in the order of
// the configuration, and answers the screens' requests (banner, interstitial, smart interstitial,
// rewarded video, rectangle) by choosing among the adapters with an ad loaded: by priority for
// banners, by a priority-weighted lottery for the rest. Adapter events are acted on one frame later:
// they go out on the bus, a paid rewarded video runs its callback (or broadcasts
// MESSAGE_REWARDED_VIDEO_COMPLETE), and the banner choice reruns. Also the resume ad when the app
// comes back from the background.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdBase.h"
#include "common/Callback.h"
#include "common/Singleton.h"
#include "engine/bus/Message.h"
#include "engine/core/LifeToken.h"
#include "engine/routine/Routine.h"

class SelfAdWrapper;
struct SelfAdCampaign;

class AdSdk : public Singleton<AdSdk> {
public:
    static constexpr const char* ADSDK_VERSION = "166";
    // An adapter's event: the adapter and the AdEvent as a number.
    static constexpr engine::Message<AdBase*, int> MESSAGE_ADSDK_EVENT{"MESSAGE_ADSDK_EVENT"};
    static constexpr engine::Message<> MESSAGE_REWARDED_VIDEO_COMPLETE{"MESSAGE_REWARDED_VIDEO_COMPLETE"};
    static constexpr engine::Message<> MESSAGE_REWARDED_DOWNLOAD_COMPLETE{"MESSAGE_REWARDED_DOWNLOAD_COMPLETE"};
    // Build settings: the test devices registered on AdMob and the Audience Network.
    static constexpr const char* ADMOB_TEST_DEVICE = "5F3C1A9B7D2E4F60A8B1C3D5E7F90246";
    static constexpr const char* FB_TEST_DEVICE = "3b7e2c91-5d4a-4f08-9c6e-1a2b3c4d5e6f";

    std::vector<std::pair<std::string, std::unique_ptr<AdBase>>> adList;
    AdBase* currentBanner = nullptr;
    engine::GameObject* canvasGo = nullptr;
    bool isInited = false;
    bool isAdInited = false;
    bool showSelfAd = false;
    bool showBanner = true;
    double pauseDT = 0;  // wall-clock seconds of the last move to the background (or of Init)
    SelfAdWrapper* selfAdWrapper = nullptr;
    // The cross-promotion quit dialog last opened (its object), or none.
    engine::Ref<engine::GameObject> uiQuitDialog;
    std::vector<std::string> recommendAds;  // campaign ids, rotated as they are used
    bool mute = false;
    Callback rewardedVideoFinishCallback;

    void Init(engine::GameObject* go);
    bool CanWatchVideo();
    void ShowRewardedVideo(Callback videoFinishCallback);
    void ShowInterstitial(const std::vector<std::string>* exclude = nullptr);
    void ShowSmartInterstitial(int times, const std::vector<std::string>* exclude = nullptr);
    void ShowBanner();
    void HideBanner();
    bool IsVideoReady();
    bool IsRectangleReady();
    void ShowRectangle(float x, float y);
    void SetMute(bool isMute) { mute = isMute; }
    // Opens the game's own store page.
    void ShowRate();
    // The back key on home: a ready campaign's quit dialog, else the plain quit window.
    void ShowQuit();
    // The quit prompts' Exit: saves the store and ends the game, as closing the window does.
    void QuitGame();
    bool IsShowingQuitDialog() const { return static_cast<bool>(uiQuitDialog); }
    // The game may promote the maker's apps: the install is not flagged and the "own" provider is set.
    bool MayShowSelfPromotion() const { return !Blocked() && showSelfAd; }
    // The first recommended campaign that is ready (its icon and a picture), moved to the back of
    // the rotation; none when no recommended campaign is ready.
    std::shared_ptr<SelfAdCampaign> GetRecommendCampaign();
    // Shows a campaign through the "own" adapter, with the label analytics reports for it.
    void ShowInterstitial(const std::shared_ptr<SelfAdCampaign>& campaign, const std::string& tracking);
    void OnAdEvent(AdBase* ad, AdBase::AdEvent adEvent);
    void OnApplicationPause(bool paused) override;

    // The adapter built for a provider key, or null.
    AdBase* Find(const std::string& provider) const;
    // The lottery's draw: a whole number from 0 to total - 1 (0 when total is 0).
    static int Draw(int total);
    // One listed adapter of a lottery with the running total of the weights up to it.
    struct Weighted {
        AdBase* ad;
        int cumulative;
    };
    // The first listed adapter whose cumulative weight is above the draw r (videos) or at least r
    // (interstitials, rectangles); null when none is.
    static AdBase* Pick(const std::vector<Weighted>& listed, int r, bool aboveDraw);

private:
    // How one format's lottery lists the adapters and logs each of them.
    struct Lottery {
        std::string prefix, loadedName, priorityName;
        std::function<bool(AdBase&)> loaded;
        std::function<int(const AdBase&)> priority;
        bool positiveOnly;  // only adapters with a priority above 0 are listed
    };
    AdBase* Choose(const Lottery& lottery, const std::vector<std::string>* exclude, bool aboveDraw);
    engine::Routine StartRoutine();
    // The configuration may send the player to another app's store page, unless it is installed.
    void Redirect(const std::string& redirectUrl);
    engine::Routine HandleEvent(AdBase* ad, AdBase::AdEvent adEvent);
    engine::Routine DelayedInterstitial(AdBase* ad, int delaySeconds);
    void RefreshBanner();
    bool Blocked() const;
    // "recommend_ads": with "exe" above 0, the campaign ids of "ids" (separated by '/').
    void ParseRecommendOpt();
    bool RateGate() const;
    static std::unique_ptr<AdBase> Build(const std::string& provider);
    static void Log(const std::string& text);
    // The living adapter behind a pointer taken earlier (null once it is gone).
    AdBase* Alive(AdBase* ad) const;
};
