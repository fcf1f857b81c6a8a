// The ad facade over the device's seeded ad networks: priorities and fallback, re-requests after
// failed loads, rewarded videos that pay only when watched to the end, the gates, the resume ad.
#include "ads/AdSdk.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdAdmob.h"
#include "ads/AdConfig.h"
#include "ads/AdFacebook.h"
#include "ads/AdIronSrc.h"
#include "ads/AdUnity.h"
#include "ads/RateController.h"
#include "engine/audio/AudioListener.h"
#include "engine/bus/Messenger.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/RemoteSettings.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataGDPRConfirm.h"
#include "services/CutOutHelper.h"
#include "support/TempStore.h"

using AdEvent = AdBase::AdEvent;

namespace {

constexpr float kDt = 0.02f;

// Ids and priorities for the three networks; a test overrides single settings.
engine::RemoteSettings::Values Settings(engine::RemoteSettings::Values overrides = {}) {
    // The provider list and the network simulation say "u3d", while the priority and id keys say
    // "u3d2", which is also what that adapter's ToString returns. A priority of 0, as for u3d2_f,
    // and a missing key, as for an fb rectangle, are both cases the tests rely on.
    engine::RemoteSettings::Values values{
        {"ad_provider", "admob=1;fb=1;u3d=1"},
        {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1;rect_on=1;retry_times=2;retry_interval=1"},
        {"app_opts", ""},
        {"full_opts_extra", "delay=0"},
        {"banner_opts", "admob_b=1;fb_b=3"},
        {"full_opts", "admob_f=1;fb_f=1;u3d2_f=0"},
        {"video_opts", "admob_v=1;fb_v=1;u3d2_v=0"},
        {"rect_opts", "admob_r=1"},
        {"admob_ids", "admob_b=ab;admob_f=af;admob_v=av;admob_r=ar"},
        {"fb_ids", "fb_b=fb1;fb_f=ff;fb_v=fv"},
        {"u3d2_ids", "u3d2_f=uf;u3d2_v=uv;app_key=123"},
    };
    // An override replaces the whole string under its key and is not merged into it: passing
    // ad_opts as "full_on=1" also drops retry_times and retry_interval.
    for (auto& [key, value] : overrides) values[key] = value;
    return values;
}

struct AdSdkTest : ::testing::Test {
    TempStore store;
    std::unique_ptr<engine::Scene> scene;
    // Filled by the listener that Start adds, so it holds the events of the latest run only.
    std::vector<std::pair<std::string, int>> events;  // adapter name, event, as broadcast
    int completeMessages = 0;

    // A run of the game in a scene of its own, over the given remote and device settings.
    // userType: the classification an earlier run stored ("3": ads allowed).
    void Start(engine::RemoteSettings::Values values, const char* networks = "{}", const char* userType = "3") {
        TearDown();
        events.clear();
        completeMessages = 0;
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        engine::Random::InitState(5);
        engine::AdNetworks::Of(*scene).Configure(engine::AdSimulationSettings::Parse(nlohmann::json::parse(networks)));
        engine::RemoteSettings::Options options;
        options.bundled = std::move(values);
        engine::RemoteSettings::Of(*scene).Start(std::move(options));
        engine::Messenger::AddListener(AdSdk::MESSAGE_ADSDK_EVENT,
                                       [this](AdBase* ad, int e) { events.emplace_back(ad->ToString(), e); });
        engine::Messenger::AddListener(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE, [this] { ++completeMessages; });
        engine::PlayerPrefs::SetString("UserType", userType);
        AdConfig::Instance()->Init();
        AdSdk::Instance()->Init(nullptr);
        Run(1.0f);  // configuration, one adapter per frame, loads of 0.5 s
    }
    void TearDown() override { engine::Messenger::Cleanup(); }

    // The division is cut to a whole number and one frame is added, so at least the requested time
    // passes: Run(1.0f) steps 51 frames and Run(0.02f) steps two.
    void Run(float seconds) { scene->Step(static_cast<int>(seconds / kDt) + 1, kDt); }
    AdSdk& sdk() { return *AdSdk::Instance(); }
    engine::AdNetworks& networks() { return engine::AdNetworks::Of(*scene); }
    // Matches adapter name and event together, so the same event from another network does not
    // count.
    int Count(const std::string& ad, AdEvent e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), std::pair{ad, static_cast<int>(e)}));
    }
    std::string ShownNetwork() {
        // Showing returns null while no full-screen ad is open; that becomes "" here, so a test
        // can compare names without a null check.
        const auto* shown = networks().Showing();
        return shown ? shown->unit->Network() : "";
    }
};

// Pick takes the first entry whose cumulative weight is at least r for an interstitial, but
// strictly above r for a video. With weights 1 and 4, r=1 gives a to interstitials and b to
// videos, and r=4 leaves no video. Over the draws 0 to 3, a therefore wins two of four
// interstitials but one of four videos.
TEST(AdSdkLottery, TheDrawPicksByCumulativeWeightAtLeastForInterstitialsAboveForVideos) {
    AdIronSrc a, b;  // priorities 1 and 3: cumulative weights 1 and 4
    const std::vector<AdSdk::Weighted> listed{{&a, 1}, {&b, 4}};
    struct Case {
        int r;
        AdBase* interstitial;
        AdBase* video;
    };
    const Case cases[] = {{0, &a, &a}, {1, &a, &b}, {2, &b, &b}, {3, &b, &b}, {4, &b, nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(AdSdk::Pick(listed, c.r, false), c.interstitial) << c.r;
        EXPECT_EQ(AdSdk::Pick(listed, c.r, true), c.video) << c.r;
    }
    // With nothing listed there is no winner, and a total weight of 0 must still give a valid
    // draw, which is 0.
    EXPECT_EQ(AdSdk::Pick({}, 0, false), nullptr);
    EXPECT_EQ(AdSdk::Draw(0), 0);
    // The upper bound is exclusive, so a draw from the full weight of 4 does not reach the r=4
    // case in which no video is found.
    for (int i = 0; i < 50; ++i) {
        const int r = AdSdk::Draw(4);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 4);
    }
}

TEST_F(AdSdkTest, AdaptersFollowTheProviderOrderAndRequestOnlyFormatsWithAPriority) {
    Start(Settings());
    // The adapters are created over several frames, so this holds only because Start has already
    // stepped a second. It is an ASSERT because the lines below index into the list.
    ASSERT_TRUE(sdk().isAdInited);
    ASSERT_EQ(sdk().adList.size(), 3u);
    EXPECT_EQ(sdk().adList[0].first, "admob");
    EXPECT_EQ(sdk().adList[2].second->ToString(), "u3d2");
    EXPECT_EQ(Count("admob", AdEvent::rectangle_request), 1);
    EXPECT_EQ(Count("fb", AdEvent::rectangle_request), 0);  // no fb rectangle priority
    // Here the key exists with priority 0 (u3d2_f=0), which suppresses the request just as the
    // missing fb rectangle key does.
    EXPECT_EQ(Count("u3d2", AdEvent::interstitial_request), 0);
    EXPECT_EQ(static_cast<AdAdmob*>(sdk().Find("admob"))->testDeviceId, AdSdk::ADMOB_TEST_DEVICE);
}

TEST_F(AdSdkTest, TheBannerOfHighestPriorityShowsAndALowerOneStandsInWhenItHasNoFill) {
    struct Case {
        const char* priorities;
        const char* networks;
        const char* shown;
    };
    // In the first case fb wins with 3 against 1. In the second fb has the same priority but a
    // fill of 0, so admob steps in. In the third both have 2, and admob comes first in
    // ad_provider.
    const Case cases[] = {
        {"admob_b=1;fb_b=3", "{}", "fb"},
        {"admob_b=1;fb_b=3", R"({"fb": {"banner": {"fill": 0}}})", "admob"},
        {"admob_b=2;fb_b=2", "{}", "admob"},  // a tie goes to the provider named first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.priorities) + " " + c.networks);
        Start(Settings({{"banner_opts", c.priorities}}), c.networks);
        sdk().ShowBanner();
        Run(0.5f);
        const auto visible = networks().VisibleUnits();
        // Exactly one visible unit: when a lower priority stands in, no second banner may be left
        // on screen.
        ASSERT_EQ(visible.size(), 1u);
        EXPECT_EQ(visible[0]->Network(), c.shown);
        EXPECT_EQ(sdk().currentBanner->ToString(), c.shown);
    }
}

TEST_F(AdSdkTest, OnANotchedDisplayAdMobAsksForNoBannerAndAnotherNetworkStandsIn) {
    // The device settings outlive a scene, so they are saved here and put back at the end for the
    // tests that follow.
    const engine::DeviceSettings saved = engine::DeviceSettings::Current();
    // The two heights fall on either side of the cutout decision: 63 counts as a plain display, 80
    // as a notched one.
    for (int statusBar : {63, 80}) {
        SCOPED_TRACE(statusBar);
        engine::DeviceSettings device = saved;
        device.display = {420, statusBar, 2340};
        // Set before Start, because the banner is requested during Start and the decision to skip
        // it is made from the display.
        engine::DeviceSettings::SetCurrent(device);
        engine::LogCapture log;
        // admob outranks fb by 3 to 1, so fb can appear only because admob has no banner to offer.
        Start(Settings({{"banner_opts", "admob_b=3;fb_b=1"}}));
        sdk().ShowBanner();
        Run(0.5f);
        const bool notch = statusBar == 80;
        EXPECT_EQ(CutOutHelper::Instance()->IsCutoutDisplay(), notch);
        EXPECT_EQ(log.Contains("[AdBase admob] cutout display."), notch);
        EXPECT_EQ(sdk().Find("admob")->IsBannerLoaded(), !notch);
        ASSERT_NE(sdk().currentBanner, nullptr);
        EXPECT_EQ(sdk().currentBanner->ToString(), notch ? "fb" : "admob");
        EXPECT_TRUE(sdk().Find("admob")->IsVideoLoaded()) << "videos do not mind the notch";
    }
    engine::DeviceSettings::SetCurrent(saved);
}

TEST_F(AdSdkTest, AFlaggedOrUnclassifiedInstallIsShownNoAdOfAnyFormat) {
    // "1" is a stored refusal and "" means that no classification was stored; both must block ads.
    for (const char* userType : {"1", ""}) {
        SCOPED_TRACE(userType);
        engine::LogCapture log;
        Start(Settings(), "{}", userType);
        // Loaded ads prove that the later refusals come from the classification gate and not from
        // empty networks. IsVideoReady looks past that gate, CanWatchVideo does not.
        ASSERT_TRUE(sdk().IsVideoReady()) << "the networks have ads loaded";
        EXPECT_FALSE(sdk().CanWatchVideo());
        sdk().ShowBanner();
        sdk().ShowInterstitial();
        sdk().ShowSmartInterstitial(3);
        bool paid = false;
        sdk().ShowRewardedVideo([&] { paid = true; });
        EXPECT_FALSE(sdk().IsRectangleReady());
        // Three seconds give an ad that was merely delayed the time to appear.
        Run(3);
        EXPECT_EQ(networks().Showing(), nullptr);
        EXPECT_TRUE(networks().VisibleUnits().empty());
        EXPECT_FALSE(paid);
        // A lower bound, since several of the calls above pass through the same gate and the test
        // does not fix how often each one logs. The rectangle check has its own wording, tested
        // next.
        EXPECT_GE(log.Count("WatchDog is bad state: true"), 4);
        EXPECT_TRUE(log.Contains("IsRectangleReady WatchDog is dog!"));
    }
}

TEST_F(AdSdkTest, AFailingFormatIsRequestedAgainAtMostRetryTimesThenRestsUntilItLoads) {
    // With a fill of 0 no video load succeeds, so the retry limit alone ends the requests.
    Start(Settings({{"ad_provider", "admob=1"}}),
          R"({"admob": {"video": {"fill": 0, "failures": ["No fill", "Timeout"]}}})");
    // Together with the second in Start this is about six seconds, long enough at a retry interval
    // of 1 s and loads of 0.5 s for a fourth request to show up if the limit did not hold.
    Run(5.0f);
    auto* admob = static_cast<AdAdmob*>(sdk().Find("admob"));
    EXPECT_EQ(admob->rewardBasedVideo->LoadCount(), 3);  // the first request and two re-requests
    EXPECT_EQ(Count("admob", AdEvent::rewardvideo_failed), 3);
    // The counter holds re-requests, not loads: three loads less the first request make 2, the
    // value of retry_times.
    EXPECT_EQ(admob->rewardVideoRetry, 2);
    EXPECT_FALSE(sdk().CanWatchVideo());
    // Other formats are untouched by the video's failures.
    EXPECT_EQ(Count("admob", AdEvent::interstitial_loaded), 1);
}

TEST_F(AdSdkTest, WithNoRetriesAFailedLoadIsReportedOnce) {
    Start(Settings({{"ad_provider", "fb=1"},
                    {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1;retry_times=0;retry_interval=1"}}),
          R"({"fb": {"full": {"fill": 0}}})");
    // Several retry intervals pass, so a count of 1 shows that no re-request was made and that the
    // one failure was not reported again.
    Run(4.0f);
    EXPECT_EQ(Count("fb", AdEvent::interstitial_failed), 1);
}

// The video lasts 2 s. The first showing is closed after about one second and must not pay; the
// second is closed after about 2.1 s and must pay once.
TEST_F(AdSdkTest, ARewardedVideoPaysOnceWhenWatchedToTheEndAndNothingWhenClosedEarly) {
    Start(Settings({{"ad_provider", "admob=1"}}), R"({"admob": {"video": {"duration": 2}}})");
    ASSERT_TRUE(sdk().CanWatchVideo());
    int paid = 0;
    sdk().ShowRewardedVideo([&paid] { ++paid; });
    ASSERT_EQ(ShownNetwork(), "admob");
    Run(1.0f);
    networks().CloseShown();  // closed early
    // Serves two purposes: a late reward would surface in this second, and the closed video has
    // time to load again for the next showing.
    Run(1.0f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Count("admob", AdEvent::rewardvideo_finished), 0);
    EXPECT_EQ(completeMessages, 0);

    ASSERT_TRUE(sdk().CanWatchVideo());  // reloaded after closing
    sdk().ShowRewardedVideo([&paid] { ++paid; });
    Run(2.1f);
    networks().CloseShown();
    EXPECT_EQ(paid, 0);  // the callback runs the frame after the reward
    Run(0.1f);
    EXPECT_EQ(paid, 1);
    // More frames after the payment, to show that the callback is dropped once it has run.
    Run(1.0f);
    EXPECT_EQ(paid, 1);
    // The callback and the broadcast are alternatives: a reward delivered to a callback sends no
    // completion message.
    EXPECT_EQ(completeMessages, 0);
}

TEST_F(AdSdkTest, AVideoWithoutCallbackBroadcastsAndASecondRequestWhileOneShowsIsRefused) {
    Start(Settings({{"video_opts", "admob_v=1;fb_v=1"}}),
          R"({"admob": {"video": {"duration": 1}}, "fb": {"video": {"duration": 1}}})");
    sdk().ShowRewardedVideo(nullptr);
    // Both networks have priority 1, so either may win the draw; the test notes which one opened
    // instead of naming it.
    const std::string first = ShownNetwork();
    ASSERT_FALSE(first.empty());
    int second = 0;
    sdk().ShowRewardedVideo([&second] { ++second; });  // the other network's video cannot open over it
    EXPECT_EQ(ShownNetwork(), first);
    Run(1.1f);
    networks().CloseShown();
    Run(0.1f);
    // The refused request is not queued: closing the first video does not bring up a second one.
    EXPECT_EQ(networks().Showing(), nullptr);
    // The callback given with the refused request replaced none: it is the one that runs.
    EXPECT_EQ(second + completeMessages, 1);
}

// Settings gives u3d2_v=0. That agrees with the lottery rule: a total weight of 0 draws 0, and a
// video needs a cumulative weight above the draw, which 0 is not. Readiness looks only at whether
// a video is loaded and allowed.
TEST_F(AdSdkTest, APriorityZeroVideoCountsAsReadyButIsNeverShown) {
    Start(Settings({{"ad_provider", "u3d=1"}}));
    EXPECT_TRUE(sdk().CanWatchVideo());
    bool ran = false;
    sdk().ShowRewardedVideo([&ran] { ran = true; });
    EXPECT_EQ(networks().Showing(), nullptr);
    Run(1.0f);
    EXPECT_FALSE(ran);
}

TEST_F(AdSdkTest, AMutedUnityVideoPlaysSilentAndGivesTheSoundBackWatchedOrSkipped) {
    // The video lasts 1 s, so 0.5 s is a skip and 1.1 s a full viewing.
    for (float watched : {0.5f, 1.1f}) {
        SCOPED_TRACE(watched);
        Start(Settings({{"ad_provider", "u3d=1"}, {"video_opts", "u3d2_v=1"}}),
              R"({"u3d": {"video": {"duration": 1}}})");
        // A value other than 1 shows that the previous volume comes back and not a default one.
        engine::AudioListener::volume = 0.8f;
        sdk().SetMute(true);
        int paid = 0;
        sdk().ShowRewardedVideo([&paid] { ++paid; });
        ASSERT_EQ(ShownNetwork(), "u3d");
        EXPECT_EQ(engine::AudioListener::volume, 0.0f);
        Run(watched);
        networks().CloseShown();
        // The callback runs a frame after the reward, so paid can be judged only after further
        // frames.
        Run(0.1f);
        EXPECT_EQ(engine::AudioListener::volume, 0.8f);
        EXPECT_EQ(paid, watched > 1 ? 1 : 0);
    }
    // The volume is a static that outlives the scene, so it is reset for later tests.
    engine::AudioListener::volume = 1.0f;
}

TEST_F(AdSdkTest, TheSmartInterstitialPassesItsGates) {
    struct Case {
        const char* adOpts;
        const char* appOpts;
        bool rated;
        bool shown;
    };
    // full_on=0 blocks by itself. ad_after_rate=1 blocks only until the player has rated; without
    // that option the rating does not matter.
    const Case cases[] = {
        {"full_on=1", "", false, true},
        {"full_on=0", "", false, false},
        {"full_on=1", "ad_after_rate=1", false, false},
        {"full_on=1", "ad_after_rate=1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.adOpts) + " " + c.appOpts + (c.rated ? " rated" : ""));
        Start(Settings({{"ad_provider", "admob=1"}, {"ad_opts", c.adOpts}, {"app_opts", c.appOpts}}));
        // Written in every case, false included, so that no case depends on a rating left by
        // another.
        RateController::Instance()->SetIsRated(c.rated);
        sdk().ShowSmartInterstitial(3);
        Run(0.02f);
        EXPECT_EQ(networks().Showing() != nullptr, c.shown);
    }
}

TEST_F(AdSdkTest, AClosedInterstitialReloadsAndAnExcludedNetworkIsNeverChosen) {
    Start(Settings({{"ad_provider", "admob=1"}}));
    // admob is the only provider, so excluding it leaves no candidate, and nothing may open
    // although its ad is loaded.
    const std::vector<std::string> exclude{"admob"};
    sdk().ShowInterstitial(&exclude);
    Run(0.1f);
    EXPECT_EQ(networks().Showing(), nullptr);
    // Null means no exclusions; the same loaded ad now opens, so the exclusion alone held it back
    // above.
    sdk().ShowInterstitial(nullptr);
    Run(0.1f);
    ASSERT_EQ(ShownNetwork(), "admob");
    networks().CloseShown();
    Run(0.1f);
    EXPECT_EQ(Count("admob", AdEvent::interstitial_closed), 1);
    // A shown ad is used up. The reload takes about half a second, so 0.1 s after closing it is
    // not there yet, and a second later it is.
    EXPECT_FALSE(sdk().Find("admob")->IsInterstitalLoaded());
    Run(1.0f);
    EXPECT_TRUE(sdk().Find("admob")->IsInterstitalLoaded());
}

TEST_F(AdSdkTest, TheResumeAdPlaysAVideoWhenOneIsReadyElseAnInterstitial) {
    struct Case {
        const char* networks;
        engine::AdFormat shown;
    };
    // Both cases have an interstitial available; only the fill of the video differs, so the second
    // case shows the fallback.
    for (const Case& c : {Case{"{}", engine::AdFormat::RewardedVideo},
                          Case{R"({"admob": {"video": {"fill": 0}}})", engine::AdFormat::Interstitial}}) {
        SCOPED_TRACE(c.networks);
        Start(Settings({{"ad_provider", "admob=1"},
                        {"app_opts", "resume_ad=2"},
                        {"full_opts_extra", "video_menu=10;delay=0"}}),
              c.networks);
        scene->SendApplicationPause(true);
        scene->SendApplicationPause(false);  // back at once: no resume ad
        Run(0.02f);
        EXPECT_EQ(networks().Showing(), nullptr);
        scene->SendApplicationPause(true);
        // Moves the recorded moment of pausing back by 900 s in place of stepping that much time.
        // It has to come between the two calls: the pause sets the moment and the resume measures
        // from it.
        sdk().pauseDT -= 15 * 60;  // fifteen minutes away
        scene->SendApplicationPause(false);
        Run(0.02f);
        const auto* shown = networks().Showing();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->unit->Format(), c.shown);
    }
}

TEST_F(AdSdkTest, AForcedRedirectOpensTheEscapedStoreLinkUnlessItsAppIsInstalled) {
    engine::Application::headless = true;
    struct Case {
        const char* appOpts;
        bool installed;
        bool opened;
    };
    const char* redirect = "force_redirect=1;redirect_url=market%3A%2F%2Fdetails%3Fid%3Dorg.other.app";
    const Case cases[] = {
        {redirect, false, true},
        {redirect, true, false},
        {"force_redirect=0;redirect_url=market%3A%2F%2Fdetails%3Fid%3Dorg.other.app", false, false},
        {"force_redirect=1;redirect_url=", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appOpts) + (c.installed ? " installed" : ""));
        engine::DeviceSettings device;
        // The installed package is the one named by the id in the link, which is what holds the
        // redirect back in the second case.
        if (c.installed) device.installedPackages = {"org.other.app"};
        engine::DeviceSettings::SetCurrent(device);
        // LastOpened remembers the latest link across cases. Opening a neutral one first means
        // that a match below can only come from this case's Start.
        engine::LinkOpener::Open("https://example.org/before");
        Start(Settings({{"ad_provider", "admob=1"}, {"app_opts", c.appOpts}}));
        EXPECT_EQ(engine::LinkOpener::LastOpened() == "market://details?id=org.other.app", c.opened);
    }
    engine::DeviceSettings::SetCurrent({});
}

TEST_F(AdSdkTest, ConsentDecidesWhetherAdMobRequestsArePersonalised) {
    for (bool consent : {true, false}) {
        Start(Settings({{"ad_provider", "admob=1"}}));
        // The consent is written through the first run's instance, and Start then replaces the
        // scene, so the second run can know it only from the store.
        DataGDPRConfirm::Instance()->SetGDPRAgreeState(consent);
        Start(Settings({{"ad_provider", "admob=1"}}));  // the next run reads the stored consent
        auto* admob = static_cast<AdAdmob*>(sdk().Find("admob"));
        // "npa" asks AdMob for non-personalised ads: the extra is present when consent was refused
        // and absent altogether when it was given.
        EXPECT_EQ(admob->interstitial->RequestExtras().count("npa"), consent ? 0u : 1u);
    }
}

}  // namespace
