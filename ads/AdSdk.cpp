/*
 * Builds the ad adapters from the configuration and turns each screen request into a choice among
 * those holding a loaded ad. adList owns the adapters and fills up over several frames after Init;
 * until then requests find nothing to show. Interstitial, video and rectangle requests pass their
 * gates, then go through Choose, Draw and Pick, while banners are settled by RefreshBanner.
 * Adapter events come back through OnAdEvent to HandleEvent, which may run the reward callback and
 * the banner choice. Raw adapter pointers kept across a wait are checked with Alive before use.
 */
#include "ads/AdSdk.h"

#include <algorithm>
#include <chrono>

#include "ads/AdAdmob.h"
#include "ads/AdConfig.h"
#include "ads/AdFacebook.h"
#include "ads/AdIronSrc.h"
#include "ads/AdLogicManager.h"
#include "ads/AdUnity.h"
#include "ads/RateController.h"
#include "ads/SelfAd.h"
#include "ads/SelfAdViews.h"
#include "ads/SelfAdWrapper.h"
#include "ads/WatchDog.h"
#include "engine/bus/Messenger.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/LinkOpener.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataGDPRConfirm.h"
#include "services/AnalyticsManager.h"
#include "services/Utils.h"

using AdEvent = AdBase::AdEvent;

namespace {

// The background time is wall-clock time: no frame runs while the app is away.
double WallSeconds() {
    // Seconds since the system clock's epoch, so the value means something only as a difference
    // between two calls.
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

void AdSdk::Log(const std::string& text) { engine::Debug::Log(std::string("[AdSdk][") + ADSDK_VERSION + "] " + text); }

// A total of 0 or less gives 0 without calling the generator, so an empty lottery still reaches
// Pick, which then finds nothing.
int AdSdk::Draw(int total) { return total > 0 ? engine::Random::Range(0, total) : 0; }

std::unique_ptr<AdBase> AdSdk::Build(const std::string& provider) {
    if (provider == "admob") {
        auto ad = std::make_unique<AdAdmob>();
        // The test device is registered here because StartRoutine calls Init on the adapter right
        // after Build returns it.
        ad->AddTestDevice(ADMOB_TEST_DEVICE);
        return ad;
    }
    if (provider == "fb") {
        auto ad = std::make_unique<AdFacebook>();
        ad->AddTestDevice(FB_TEST_DEVICE);
        return ad;
    }
    if (provider == "u3d") return std::make_unique<AdUnity>();
    if (provider == "ironsrc") return std::make_unique<AdIronSrc>();
    if (provider == "own") return std::make_unique<SelfAdWrapper>();
    // "vg" and unknown keys build nothing.
    Log("provider '" + provider + "' builds no adapter; skipped");
    // StartRoutine takes null as "nothing to add" and goes on with the next provider.
    return nullptr;
}

AdBase* AdSdk::Find(const std::string& provider) const {
    for (const auto& [key, ad] : adList) {
        if (key == provider) return ad.get();
    }
    return nullptr;
}

// Compares addresses only and never reads through the pointer, so it may be handed one whose
// adapter has already been destroyed.
AdBase* AdSdk::Alive(AdBase* ad) const {
    for (const auto& entry : adList) {
        if (entry.second.get() == ad) return ad;
    }
    return nullptr;
}

void AdSdk::Init(engine::GameObject* go) {
    canvasGo = go;
    if (isInited) {
        Log("AdSdk Already init ads!");
        // A later call only moves the existing adapters to the new parent. Adapters that the start
        // routine has yet to build get it too, since canvasGo was replaced above.
        for (auto& entry : adList) entry.second->ChangeParent(go);
        return;
    }
    isInited = true;
    // Starts the clock here, so a resume that no pause preceded is measured from Init and not from
    // the zero default.
    pauseDT = WallSeconds();
    StartCoroutine(StartRoutine());
}

engine::Routine AdSdk::StartRoutine() {
    AdConfig* config = AdConfig::Instance();
    while (!config->ready) co_await engine::WaitForSeconds(0.1f);
    // Only the value 1 redirects at start; 2 and 3 belong to AdLogicManager::ShowUpgradeDialog.
    if (config->force_redirect == 1 && !config->redirect_url.empty()) Redirect(config->redirect_url);
    // Read once and handed to every adapter built below, so the consent answer has to be stored
    // before this routine gets here.
    const bool consent = DataGDPRConfirm::Instance()->GetGDPRAgreeState();
    // A copy, because the loop suspends between providers and must not depend on the
    // configuration's vector staying unchanged over those frames.
    const std::vector<std::string> providers = config->providers;
    for (const std::string& provider : providers) {
        // Keys must be unique in adList, since Find returns the first match. A repeated key is
        // passed over without waiting a frame.
        if (Find(provider)) {
            Log("provider '" + provider + "' named twice; skipped");
            continue;
        }
        if (std::unique_ptr<AdBase> ad = Build(provider)) {
            // The raw pointer stays valid after the move, and also when adList grows, because the
            // vector moves the unique_ptr and not the adapter itself.
            AdBase* raw = ad.get();
            adList.emplace_back(provider, std::move(ad));
            if (provider == "own") {
                // The cast holds because Build makes a SelfAdWrapper for exactly this key.
                selfAdWrapper = static_cast<SelfAdWrapper*>(raw);
                showSelfAd = true;
                ParseRecommendOpt();
            }
            // The adapter keeps this callback, so it holds a Ref that is tested at each event
            // instead of a bare this.
            engine::Ref<AdSdk> self(this);
            raw->Init(canvasGo, consent, [self](AdBase* from, AdEvent adEvent) {
                if (AdSdk* sdk = self.Get()) sdk->OnAdEvent(from, adEvent);
            });
        }
        co_await engine::NextFrame{};
    }
    // Set once every provider has been handled; it says nothing about whether an ad has loaded.
    isAdInited = true;
}

void AdSdk::Redirect(const std::string& redirectUrl) {
    // Unescaped first, so that the id parameter can be read from the plain link and compared with
    // the installed package names.
    const std::string link = Velmora::Utils::UnEscapeURL(redirectUrl);
    const std::string id = Velmora::Utils::GetUrlParameter(link, "id");
    const auto& installed = Velmora::Utils::GetAllPackages();
    if (std::find(installed.begin(), installed.end(), id) != installed.end()) return;
    Log("redirect to " + link);
    engine::LinkOpener::Open(link);
}

void AdSdk::ShowRate() {
    engine::LinkOpener::Open(std::string("market://details?id=") + engine::Application::identifier);
}

void AdSdk::ParseRecommendOpt() {
    const OptionTable opts = AdConfig::Instance()->GetOpts("recommend_ads");
    const std::string ids = AdConfig::GetOptAsString(&opts, "ids", "");
    if (AdConfig::GetOptAsInt(&opts, "exe", 0) <= 0 || ids.empty()) return;
    std::size_t parts = 0;
    std::size_t start = 0;
    // Splits at each '/': "12/7/30" gives three ids. The piece after the last '/' is added before
    // the loop ends, so a trailing '/' adds an empty id.
    while (true) {
        const std::size_t at = ids.find('/', start);
        recommendAds.push_back(ids.substr(start, at == std::string::npos ? std::string::npos : at - start));
        ++parts;
        if (at == std::string::npos) break;
        start = at + 1;
    }
    Log("ParseRecommendOpt recommendAds: " + std::to_string(recommendAds.size()) + ", ids_str: " + ids +
        ", ids: " + std::to_string(parts));
}

std::shared_ptr<SelfAdCampaign> AdSdk::GetRecommendCampaign() {
    SelfAd* selfAd = selfAdWrapper ? selfAdWrapper->selfAd : nullptr;
    if (!selfAd) return nullptr;
    const bool portrait = SelfAdWrapper::IsPortrait();
    for (auto it = recommendAds.begin(); it != recommendAds.end(); ++it) {
        std::shared_ptr<SelfAdCampaign> campaign;
        if (!selfAd->TryGetAdCampaign(*it, portrait, campaign)) continue;
        // The id is copied before erase, which invalidates the iterator. With a, b, c listed and
        // only b ready, the list becomes a, c, b; returning at once keeps the loop from using the
        // changed vector.
        const std::string id = *it;
        recommendAds.erase(it);
        recommendAds.push_back(id);
        return campaign;
    }
    return nullptr;
}

// Goes straight to the "own" adapter: no lottery, no delay and no opened event sent from here.
void AdSdk::ShowInterstitial(const std::shared_ptr<SelfAdCampaign>& campaign, const std::string& tracking) {
    if (selfAdWrapper) selfAdWrapper->ShowInterstitial(campaign, tracking);
}

void AdSdk::ShowQuit() {
    // A quit dialog still loading its picture is not yet over home: a second press opens no other.
    if (IsShowingQuitDialog()) return;
    std::shared_ptr<SelfAdCampaign> campaign;
    if (!Blocked() && showSelfAd && selfAdWrapper && selfAdWrapper->selfAd) {
        campaign = selfAdWrapper->selfAd->GetInterstitial(SelfAdWrapper::IsPortrait());
    }
    // A blocked install never initialises the facade: its prompt goes under the start-up manager's canvas.
    engine::GameObject* parent = canvasGo ? canvasGo : AdLogicManager::Instance()->canvasGo;
    if (!campaign) {
        if (auto* window = self_ad_views::Create<QuitWindowView>(parent)) window->ShowWindow();
        return;
    }
    if (auto* dialog = self_ad_views::Create<SelfAdQuitView>(parent)) {
        // Recorded before the dialog is filled and shown, because IsShowingQuitDialog reads this
        // Ref to turn away a second press.
        uiQuitDialog = dynamic_cast<engine::Component*>(dialog)->gameObject();
        dialog->SetAd(campaign);
        dialog->ShowQuitDialog();
    }
}

void AdSdk::QuitGame() {
    // On a desktop Exit ends the game instead of sending it to the back; minimising is the window manager's.
    if (engine::PlayerPrefs::IsOpen()) engine::PlayerPrefs::Save();
    // Comes last, so that the store is written before the game ends.
    engine::Application::Quit();
}

bool AdSdk::Blocked() const { return WatchDog::Instance()->isDog; }

// True holds ads back: the configuration wants a rating first and the player has not given one.
// Banners, interstitials and rectangles ask it; rewarded videos do not.
bool AdSdk::RateGate() const { return AdConfig::Instance()->adAfterRate && !RateController::Instance()->rated(); }

void AdSdk::OnAdEvent(AdBase* ad, AdEvent adEvent) { StartCoroutine(HandleEvent(ad, adEvent)); }

engine::Routine AdSdk::HandleEvent(AdBase* ad, AdEvent adEvent) {
    co_await engine::NextFrame{};
    // The adapter may have gone during the frame's wait, and the broadcast below would hand its
    // pointer to the listeners.
    if (!Alive(ad)) co_return;
    engine::Messenger::Broadcast(MESSAGE_ADSDK_EVENT, ad, static_cast<int>(adEvent));
    if (adEvent == AdEvent::banner_loaded || adEvent == AdEvent::interstitial_closed) {
        RefreshBanner();
    } else if (adEvent == AdEvent::rewardvideo_finished) {
        if (rewardedVideoFinishCallback) {
            // Moved out and cleared before the call, so a callback that requests another video can
            // store a new one without having it wiped afterwards.
            Callback callback = std::move(rewardedVideoFinishCallback);
            rewardedVideoFinishCallback = nullptr;
            callback();
        } else {
            engine::Messenger::Broadcast(MESSAGE_REWARDED_VIDEO_COMPLETE);
        }
        RefreshBanner();
    }
}

void AdSdk::RefreshBanner() {
    AdConfig* config = AdConfig::Instance();
    if (Blocked() || !config->showBanner || RateGate() || !showBanner) return;
    AdBase* chosen = nullptr;
    for (auto& entry : adList) {
        AdBase* ad = entry.second.get();
        if (!ad->IsBannerLoaded()) continue;
        Log("AdSdk ad = " + ad->ToString() +
            ", IsBannerLoaded = true, priority = " + std::to_string(ad->priorityBanner));
        // The strict comparison lets the earlier adapter win a tie: priorities 5, 8, 8 choose the
        // second.
        if (!chosen || ad->priorityBanner > chosen->priorityBanner) chosen = ad;
    }
    // With no banner loaded, the current one is left as it is.
    if (!chosen) return;
    Log("AdSdk Refresh banner!");
    // The old banner is hidden only when the choice changes; if it is the same adapter, ShowBanner
    // is simply called again.
    if (!currentBanner || currentBanner->ToString() != chosen->ToString()) {
        Log("AdSdk Hide Current banner!");
        if (currentBanner) currentBanner->HideBanner();
        currentBanner = nullptr;
    }
    currentBanner = chosen;
    chosen->ShowBanner();
}

AdBase* AdSdk::Pick(const std::vector<Weighted>& listed, int r, bool aboveDraw) {
    for (const Weighted& item : listed) {
        // With weights 3 and 2 the running totals are 3 and 5, and the draw is 0 to 4. Above the
        // draw, 0 to 2 take the first and 3 to 4 the second; with "at least", a draw of 3 also
        // takes the first.
        if (aboveDraw ? item.cumulative > r : item.cumulative >= r) return item.ad;
    }
    return nullptr;
}

AdBase* AdSdk::Choose(const Lottery& lottery, const std::vector<std::string>* exclude, bool aboveDraw) {
    std::vector<Weighted> listed;
    int total = 0;
    for (auto& entry : adList) {
        AdBase& ad = *entry.second;
        const bool loaded = lottery.loaded(ad);
        const int priority = lottery.priority(ad);
        // Exclusions are matched against ToString, not against the provider key in adList.
        const bool excluded = exclude && std::find(exclude->begin(), exclude->end(), ad.ToString()) != exclude->end();
        if (loaded && (!lottery.positiveOnly || priority > 0) && !excluded) {
            // The weight is added before the entry is stored, so each total includes its own
            // adapter and the last one equals the total passed to Draw. Skipped adapters leave it
            // unchanged.
            total += priority;
            listed.push_back({&ad, total});
        }
        Log(lottery.prefix + ad.ToString() + ", " + lottery.loadedName + " = " + (loaded ? "true" : "false") + ", " +
            lottery.priorityName + " = " + std::to_string(priority) + ", total = " + std::to_string(total));
    }
    return Pick(listed, Draw(total), aboveDraw);
}

void AdSdk::ShowBanner() {
    showBanner = true;
    RefreshBanner();
}

void AdSdk::HideBanner() {
    // Clearing the wish as well as the banner keeps later events from bringing it back through
    // RefreshBanner, until ShowBanner sets it again.
    showBanner = false;
    if (currentBanner) currentBanner->HideBanner();
    currentBanner = nullptr;
}

bool AdSdk::CanWatchVideo() {
    if (Blocked()) {
        Log("WatchDog is bad state: true");
        return false;
    }
    return AdConfig::Instance()->showRewardedVideo && IsVideoReady();
}

// Asks the adapters alone; CanWatchVideo adds the block and the configuration switch.
bool AdSdk::IsVideoReady() {
    return std::any_of(adList.begin(), adList.end(), [](auto& entry) { return entry.second->IsVideoLoaded(); });
}

void AdSdk::ShowInterstitial(const std::vector<std::string>* exclude) {
    AdConfig* config = AdConfig::Instance();
    if (Blocked()) {
        Log("WatchDog is bad state: true");
        return;
    }
    if (!config->showInterstitial || RateGate()) return;
    const Lottery lottery{"AdSdk ad = ",
                          "IsInterstitalLoaded",
                          "InterstitalPriority",
                          [](AdBase& ad) { return ad.IsInterstitalLoaded(); },
                          [](const AdBase& ad) { return ad.priorityInterstitial; },
                          true};
    AdBase* chosen = Choose(lottery, exclude, false);
    if (!chosen) return;
    AnalyticsManager::Instance()->OnEvent("ShowInterstitial", chosen->ToString());
    // The upper bound is left out, so a show_delay of 3 waits 0, 1 or 2 seconds. A result of 0
    // still waits one frame.
    const int delay = config->show_delay >= 1 ? engine::Random::Range(0, config->show_delay) : 0;
    StartCoroutine(DelayedInterstitial(chosen, delay));
}

engine::Routine AdSdk::DelayedInterstitial(AdBase* ad, int delaySeconds) {
    if (delaySeconds >= 1) {
        co_await engine::WaitForSeconds(static_cast<float>(delaySeconds));
    } else {
        co_await engine::NextFrame{};
    }
    // The adapter was chosen before the wait, so it is looked up again before it is touched.
    if (!Alive(ad)) co_return;
    if (mute) ad->SetMute();
    engine::Messenger::Broadcast(MESSAGE_ADSDK_EVENT, ad, static_cast<int>(AdEvent::interstitial_opened));
    ad->ShowInterstitial();
}

void AdSdk::ShowSmartInterstitial(int /*times*/, const std::vector<std::string>* exclude) {
    if (Blocked()) {
        Log("WatchDog is bad state: true");
        return;
    }
    if (!AdConfig::Instance()->showInterstitial || RateGate()) return;
    ShowInterstitial(exclude);
}

void AdSdk::ShowRewardedVideo(Callback videoFinishCallback) {
    if (Blocked()) {
        Log("WatchDog is bad state: true");
        return;
    }
    if (!AdConfig::Instance()->showRewardedVideo) return;
    // Every loaded video is listed, whatever its priority; one of priority 0 adds no weight and is
    // never drawn.
    const Lottery lottery{"AdSdk ad = ",
                          "IsVideoLoaded",
                          "priority",
                          [](AdBase& ad) { return ad.IsVideoLoaded(); },
                          [](const AdBase& ad) { return ad.priorityVideo; },
                          false};
    AdBase* chosen = Choose(lottery, nullptr, true);
    // On this and the earlier returns the callback is neither stored nor run.
    if (!chosen) return;
    AnalyticsManager::Instance()->OnEvent("ShowRewardedVideo", chosen->ToString());
    if (mute) chosen->SetMute();
    // Stored before the show call, so it is in place whenever the finished event arrives. An empty
    // callback makes HandleEvent broadcast the completion instead.
    rewardedVideoFinishCallback = std::move(videoFinishCallback);
    chosen->ShowRewardedVideo();
}

bool AdSdk::IsRectangleReady() {
    if (Blocked()) {
        Log("IsRectangleReady WatchDog is dog!");
        return false;
    }
    if (!AdConfig::Instance()->showRectangle) {
        Log("IsRectangleReady is showRectangle: false");
        return false;
    }
    if (RateGate()) {
        Log("IsRectangleReady user not rated.");
        return false;
    }
    return std::any_of(adList.begin(), adList.end(), [](auto& entry) { return entry.second->IsRectangleLoaded(); });
}

void AdSdk::ShowRectangle(float x, float y) {
    if (!IsRectangleReady()) return;
    const Lottery lottery{"ad = ",
                          "IsRectangleLoaded",
                          "priorityRectangle",
                          [](AdBase& ad) { return ad.IsRectangleLoaded(); },
                          [](const AdBase& ad) { return ad.priorityRectangle; },
                          true};
    // The readiness test above accepts any loaded rectangle, but only those with a priority above
    // 0 are listed, so there may still be nothing to choose.
    AdBase* chosen = Choose(lottery, nullptr, false);
    if (!chosen) return;
    AnalyticsManager::Instance()->OnEvent("ShowRectangle", chosen->ToString());
    chosen->ShowRectangle(x, y);
}

void AdSdk::OnApplicationPause(bool paused) {
    if (paused) {
        pauseDT = WallSeconds();
        if (currentBanner) currentBanner->HideBanner();
        // showBanner is left alone, unlike in HideBanner, so the RefreshBanner call on return can
        // put a banner back.
        currentBanner = nullptr;
        return;
    }
    RefreshBanner();
    AdConfig* config = AdConfig::Instance();
    const double minutes = (WallSeconds() - pauseDT) / 60.0;
    // video_menu is the least time away in minutes, compared with fractions kept: 90 seconds is
    // 1.5, which passes a setting of 1 but not 2. An adResume of 0 turns the resume ad off.
    if (minutes >= config->video_menu && config->adResume > 0) {
        Log("AdSdk OnResume ts.TotalMinutes: " + std::to_string(minutes) + ", ready to play video!");
        if (config->adResume == 1) {
            ShowInterstitial(nullptr);
        } else if (config->adResume == 2) {
            // A value of 2 prefers a video and falls back to an interstitial when no adapter has
            // one loaded.
            if (IsVideoReady()) {
                ShowRewardedVideo(nullptr);
            } else {
                ShowInterstitial(nullptr);
            }
        }
    }
}
