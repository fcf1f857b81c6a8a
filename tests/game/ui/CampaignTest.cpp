// The maker's campaigns in a run of the real game against a campaign server on loopback: which
// campaigns exist and are fetched, their turns, the cache across runs, and the four places they show
// (the campaign interstitial, the quit dialog, the gift icon, the self banner), with the quit flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "MakerServer.h"
#include "ads/AdSdk.h"
#include "ads/AssetDownloader.h"
#include "ads/SelfAd.h"
#include "ads/SelfAdListCache.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/RemoteSettings.h"
#include "engine/net/WebClient.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/modes/EndlessFixture.h"
#include "game/ui/SelfAdInterstitial.h"
#include "game/ui/SelfAdQuitDialog.h"
#include "game/ui/UIGiftIcon.h"
#include "game/ui/UIOption.h"
#include "game/ui/UIQuitWindow.h"
#include "game/ui/UISelfAdBanner.h"
#include "game/ui/UISkin.h"
#include "services/Utils.h"
#include "support/AnalyticsLogFolder.h"
#include "support/HostilePictures.h"
#include "support/SampleCampaigns.h"
#include "support/StoredClassification.h"
#include "support/TempFolder.h"

namespace {

using testsupport::SampleCampaignServer;
using testsupport::SamplePng;

constexpr const char* kAlpha = "com.maker.alpha";
constexpr const char* kBeta = "com.maker.beta";
// Both folders end in a slash, so a file name is appended directly, here and in the icon_url and
// pic_url settings. The same text serves as a path on the server and as the middle part of a
// cached file's address.
constexpr const char* kIcons = "/remote_config/icon/";
constexpr const char* kPictures = "/remote_config/pic/";

// A campaign of the list: its app with a link and one portrait picture, and its icon entry.
std::string App(const std::string& id, const std::string& picture) {
    // The pieces are pasted into raw strings without any JSON escaping, so an id or file name must
    // hold no quote or backslash. The link ends in the id, which lets the tap tests tell from the
    // opened link which campaign it belonged to. For the picture alpha_p.png the portrait entry
    // reads "alpha_p.png,1", file name first.
    return R"({"id":")" + id + R"(","url":"https://example.org/)" + id + R"(","portrait_pic":[")" + picture +
           R"(,1"],"lanscape_pic":["wide.png"],"priority":1,"title":"T","desc":"D","reward":0})";
}
// One icon is a single JSON string of three comma-separated parts, for example
// "alpha.png,1,com.maker.alpha". The quotes are part of the result, so entries can be joined with
// commas straight into the "icon" array.
std::string Icon(const std::string& id, const std::string& file) { return "\"" + file + ",1," + id + "\""; }

// The files of a server holding campaigns alpha and beta, each with an icon and a picture.
std::map<std::string, std::string> AlphaAndBeta(const std::string& alphaIcon = SamplePng(64, 64, 200, 60, 60)) {
    // Keys are paths on the server, values the bytes served there. Alpha stands before beta in
    // both arrays, and the turn-taking test expects alpha first. Icons are 64 pixels wide and
    // pictures 90, so a test can tell from a sprite's width which of the two is on screen.
    return {{SelfAd::conf_url, R"({"show":"1","icon":[)" + Icon(kAlpha, "alpha.png") + "," + Icon(kBeta, "beta.png") +
                                   R"(],"app":[)" + App(kAlpha, "alpha_p.png") + "," + App(kBeta, "beta_p.png") + "]}"},
            {std::string(kIcons) + "alpha.png", alphaIcon},
            {std::string(kIcons) + "beta.png", SamplePng(64, 64, 60, 60, 200)},
            {std::string(kPictures) + "alpha_p.png", SamplePng(90, 160, 220, 120, 40)},
            {std::string(kPictures) + "beta_p.png", SamplePng(90, 160, 40, 160, 120)}};
}

// A run of the game on its home screen whose device names the asset server and whose remote
// settings configure the "own" provider as the only interstitial.
class CampaignRun {
public:
    // An aggregate filled by position, as in {server.Host(), {kAlpha}, "", ""}, so inserting or
    // reordering fields changes the meaning of every such list in the tests.
    struct Settings {
        std::string host;                    // the asset server; none when empty
        std::vector<std::string> installed;  // the apps on the device
        // Semicolon-separated key=value pairs. The tests use icon_url and pic_url for the folders
        // and conf for the full address of the list, which lets them live on different servers.
        std::string ownOpts;                 // the setting "own_opts"
        // Also key=value pairs, where ids holds campaign ids separated by slashes, in the order
        // they are to be tried.
        std::string recommend;               // the setting "recommend_ads"
    };
    static Settings Host(std::string host) { return {std::move(host), {}, "", ""}; }

    // adsAllowed: the install's classification, as an earlier run stored it, allows ads; else it is
    // unknown, which counts as flagged.
    explicit CampaignRun(Settings settings, bool adsAllowed = true)
        : mSettings(std::move(settings)), mSavedDevice(engine::DeviceSettings::Current()) {
        // The data path, like the device settings and the headless flag, is state of the whole
        // process. Each is saved before this run changes it, so that the destructor can put it
        // back for the next test.
        mSavedDataPath = engine::Application::persistentDataPath;
        // Links are only noted, never handed to the system.
        mSavedHeadless = std::exchange(engine::Application::headless, true);
        // The device settings go in before the fixture is built, so that the game's very first
        // start already sees this device and not the one saved above.
        Apply();
        f = std::make_unique<EndlessFixture>(EndlessFixture::StayHome{});
        // A run reads what an earlier run stored, so the classification is written first and the
        // game restarted over it. Without the restart the current run would go on as one whose
        // classification is unknown.
        if (adsAllowed) {
            testsupport::StoreAdsAllowed();
            f->Restart();
        }
        // A separate void function because gtest's fatal assertions cannot be used in a
        // constructor. A failed ASSERT in there returns from Configure alone; the test body still
        // runs.
        Configure();
    }
    ~CampaignRun() {
        // The game is torn down while its own settings are still in force. Left to the member's
        // destruction, it would end after this body, with the saved settings already back in
        // place.
        f.reset();
        engine::DeviceSettings::SetCurrent(mSavedDevice);
        engine::Application::persistentDataPath = mSavedDataPath;
        engine::Application::headless = mSavedHeadless;
    }

    // A new run of the game over the same data folder, with other settings (offline: no server at all).
    void Restart(Settings settings, bool offline = false) {
        // The new settings replace the old ones whole: a field left empty is empty in the next
        // run, not inherited. The order matches the constructor's: device settings, then the
        // game's start, then Configure, which has to be repeated because remote settings belong to
        // a scene.
        mSettings = std::move(settings);
        Apply(offline);
        f->Restart();
        Configure();
    }

    // Steps frames (with real time passing for the replies) until done() holds, at most `seconds`.
    template <class Fn>
    bool StepUntil(Fn done, int seconds = 30) {
        // The limit is real time, not game time, because replies arrive from other threads while
        // the loop sleeps a millisecond between frames. The condition is checked before the clock
        // and before any frame, so one that already holds returns true without stepping the game.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            f->Step(1);
        }
        return true;
    }
    // Until the download queue and the web client have been idle for a second of game time.
    bool Settle() {
        // Counts idle checks in a row, and one busy check sets it back to 0. From a quiet start
        // the first check gives 1 and the 61st gives 61, which passes after 60 frames. The long
        // quiet stretch bridges the gaps in which one reply has been handled and the next request
        // is not yet queued.
        int idle = 0;
        return StepUntil([&] {
            AssetDownloader* downloader = AssetDownloader::Instance();
            const bool busy = downloader->isRunning || !downloader->taskList.empty() ||
                              engine::WebClient::Of(*f->scene).Pending() > 0;
            // Until SelfAd is initialised the run counts as busy, otherwise a game that has not
            // yet begun to ask for campaigns would look settled.
            idle = busy || !SelfAd::Instance()->isInit ? 0 : idle + 1;
            return idle > 60;
        });
    }
    // Speaks for the portrait picture alone: a campaign whose icon failed can still be ready. An
    // id that is not in the list gives false, the same as one whose picture is still loading.
    bool Ready(const std::string& id) {
        for (const auto& campaign : SelfAd::Instance()->selfAdUnitList) {
            if (campaign->id == id) return campaign->IsPortraitLoaded();
        }
        return false;
    }
    template <class T>
    T* Find() const {
        // The true includes inactive objects, so a dialog is found while it still waits for its
        // picture. Callers that need it visible must also check activeSelf or IsShow; a null
        // result means no such component is left under the canvas.
        return f->control->canvas->gameObject()->GetComponentInChildren<T>(true);
    }

    // Held by pointer because its lifetime is tied to the settings around it: built after Apply,
    // and destroyed before the destructor restores the saved state.
    std::unique_ptr<EndlessFixture> f;

private:
    // Starts from default device settings each time, so nothing of the previous run's device, such
    // as being offline, carries over.
    void Apply(bool offline = false) {
        engine::DeviceSettings device;
        device.assetServerUrl = mSettings.host;
        device.installedPackages = mSettings.installed;
        if (offline) device.GoOffline();
        engine::DeviceSettings::SetCurrent(device);
    }
    void Configure() {
        // Points the game's data folder at the fixture's store, which outlasts a Restart. The
        // tests that plant, list or remove cached files work in this same folder.
        engine::Application::persistentDataPath = f->store.folder().string();
        ASSERT_TRUE(f->StepUntil([&] { return f->HomeShown(); }));
        engine::RemoteSettings::Options options;
        // All keys are present in each run; a setting the test left out arrives as an empty
        // string. "own" is the one provider named, so an interstitial asked of the ad facade can
        // come from nowhere but the campaigns.
        options.bundled = {
            {"ad_provider", "own=1"},        {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1;retry_times=0"},
            {"full_opts", "own_f=1"},        {"full_opts_extra", "delay=0"},
            {"own_opts", mSettings.ownOpts}, {"recommend_ads", mSettings.recommend}};
        engine::RemoteSettings::Of(*f->scene).Start(std::move(options));
        // Gives the ad facade time to take in the settings and build its adapter before the test
        // asks for ads.
        f->StepSeconds(1);
    }

    Settings mSettings;
    engine::DeviceSettings mSavedDevice;
    std::string mSavedDataPath;
    bool mSavedHeadless = false;
};

// The line of an analytics event with its name, key and value among what was written.
bool Reported(const testsupport::AnalyticsLogFolder& log, const std::string& event, const std::string& key,
              const std::string& value) {
    // The event name must equal the line's "key" field, while the pair is searched in the dumped
    // text and so is found at any depth. dump() without an indent writes no spaces, hence the
    // tight pattern: for kAlpha and "Interstitial" it is "com.maker.alpha":"Interstitial". Values
    // that are not JSON strings do not match.
    for (const auto& line : log.Lines()) {
        const std::string text = line.dump();
        if (line.value("key", "") == event && text.find("\"" + key + "\":\"" + value + "\"") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(Campaigns, AListWhoseOnlyAppIsTheGameItselfGivesNoCampaignAndFetchesNothing) {
    const std::string own = engine::Application::identifier;
    // The server does offer the icon and the picture, so the zero counts below mean that the game
    // did not ask, not that there was nothing to get.
    SampleCampaignServer server(
        {{SelfAd::conf_url, R"({"icon":[)" + Icon(own, "own.png") + R"(],"app":[)" + App(own, "own_p.png") + "]}"},
         {std::string(kIcons) + "own.png", SamplePng(64, 64, 1, 2, 3)},
         {std::string(kPictures) + "own_p.png", SamplePng(90, 160, 1, 2, 3)}});
    CampaignRun run(CampaignRun::Host(server.Host()));
    ASSERT_TRUE(run.Settle());
    // One request for the list shows that it was asked for, so the empty campaign list is not
    // explained by a run that never got as far as fetching.
    EXPECT_EQ(server.Requests(SelfAd::conf_url), 1);
    EXPECT_TRUE(SelfAd::Instance()->selfAdUnitList.empty());
    EXPECT_EQ(server.Requests(kIcons), 0);
    EXPECT_EQ(server.Requests(kPictures), 0);
    EXPECT_FALSE(SelfAd::Instance()->InterstitialReady(true));
}

TEST(Campaigns, AnInstalledAppsCampaignNeverShowsAndItsPicturesAreNeverFetched) {
    SampleCampaignServer server(AlphaAndBeta());
    // Alpha's id is listed among the device's installed packages; beta's is not.
    CampaignRun run({server.Host(), {kAlpha}, "", ""});
    ASSERT_TRUE(run.Settle());
    ASSERT_TRUE(run.Ready(kBeta));
    const auto& list = SelfAd::Instance()->selfAdUnitList;
    ASSERT_EQ(list.size(), 2u);
    // The campaign is looked up by id so that the check does not depend on the order of the list.
    // The installed one stays in the list of two and is merely marked.
    const auto& alpha = list[0]->id == kAlpha ? list[0] : list[1];
    EXPECT_TRUE(alpha->packageInstalled);
    EXPECT_TRUE(alpha->assetsPortrait.empty());
    EXPECT_EQ(server.Requests(std::string(kPictures) + "alpha_p.png"), 0);
    EXPECT_EQ(server.Requests(std::string(kPictures) + "beta_p.png"), 1);
    std::shared_ptr<SelfAdCampaign> found;
    EXPECT_FALSE(SelfAd::Instance()->TryGetAdCampaign(kAlpha, true, found));
    // With two eligible campaigns successive calls would take turns, so three calls that all give
    // beta show that alpha is skipped in the rotation as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SelfAd::Instance()->GetInterstitial(true)->id, kBeta);
}

TEST(Campaigns, TwoReadyCampaignsTakeTurnsAsTheOwnAdaptersInterstitialAndATapOpensTheCampaign) {
    testsupport::AnalyticsLogFolder log;
    SampleCampaignServer server(AlphaAndBeta());
    CampaignRun run(CampaignRun::Host(server.Host()));
    ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha) && run.Ready(kBeta); }));
    std::vector<std::string> shown;
    // Three turns are the fewest that show both the change to the second campaign and the return
    // to the first.
    for (int turn = 0; turn < 3; ++turn) {
        AdSdk::Instance()->ShowInterstitial();
        SelfAdInterstitial* dialog = nullptr;
        // It opens once its picture has loaded.
        ASSERT_TRUE(run.StepUntil([&] {
            return (dialog = run.Find<SelfAdInterstitial>()) && dialog->uiAdImage->gameObject()->activeSelf();
        }));
        ASSERT_NE(dialog->adUnit, nullptr);
        shown.push_back(dialog->adUnit->id);
        EXPECT_EQ(dialog->tracking, "Interstitial");
        EXPECT_TRUE(dialog->uiAdImage->gameObject()->activeSelf());
        ASSERT_NE(dialog->uiAdImage->sprite, nullptr) << "the campaign's picture is shown";
        // 90 is the width of the portrait picture; the icon, 64 wide, would fail here.
        EXPECT_EQ(dialog->uiAdImage->sprite->width(), 90);
        EXPECT_FALSE(dialog->uiAdTag->gameObject()->activeSelf());
        // The first turn leaves by a tap on the picture, the others by the close button. Both ways
        // have to close the dialog, which the wait below checks.
        if (turn == 0) {
            run.f->Click(dialog, "Panel/AdImage");
            EXPECT_EQ(engine::LinkOpener::LastOpened(), std::string("https://example.org/") + kAlpha);
        } else {
            run.f->Click(dialog, "Panel/Close");
        }
        // The old dialog must be gone before the next turn, or the search there could find it
        // again and record the same campaign twice.
        ASSERT_TRUE(run.StepUntil([&] { return run.Find<SelfAdInterstitial>() == nullptr; }));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{kAlpha, kBeta, kAlpha}));
    EXPECT_TRUE(Reported(log, "InterstitialAd", kAlpha, "Interstitial"));
}

TEST(Campaigns, PicturesAreFetchedOnceAndTheNextRunTakesThemFromTheCacheWithTheServerDown) {
    // Held by pointer so that the server can be taken down in the middle of the test.
    auto pictures = std::make_unique<SampleCampaignServer>(AlphaAndBeta());
    const std::string host = pictures->Host();
    // No asset server is named in this run, so the addresses come from own_opts alone. The folders
    // are spelled out in full because the second run must name the same picture addresses while
    // taking its list from elsewhere.
    const std::string folders =
        "icon_url=" + host + kIcons + ";pic_url=" + host + kPictures + ";conf=" + host + SelfAd::conf_url;
    CampaignRun run({"", {}, folders, ""});
    ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha) && run.Ready(kBeta); }));
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(pictures->Requests(std::string(kPictures) + "alpha_p.png"), 1);
    EXPECT_EQ(pictures->Requests(std::string(kIcons) + "beta.png"), 1);
    EXPECT_TRUE(AssetDownloader::Instance()->IsAssetCached(host + kPictures + "alpha_p.png"));

    // The next run finds only the list: the server of the pictures is gone.
    const std::string list = AlphaAndBeta()[SelfAd::conf_url];
    // From here on the pictures' addresses lead to no server, so a campaign that gets ready must
    // have taken its picture from the cache.
    pictures.reset();
    SampleCampaignServer listOnly({{"/list.conf", list}});
    // Only conf differs from the first run. Cached files are looked up by their full address, so a
    // changed host in icon_url or pic_url would miss the cache.
    run.Restart(
        {"",
         {},
         "icon_url=" + host + kIcons + ";pic_url=" + host + kPictures + ";conf=" + listOnly.Host() + "/list.conf",
         ""});
    ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha) && run.Ready(kBeta); }));
    std::shared_ptr<SelfAdCampaign> beta;
    EXPECT_TRUE(SelfAd::Instance()->TryGetAdCampaign(kBeta, true, beta)) << "its icon came from the cache too";
    // The list is the one thing this server was asked for; no picture request strayed to it.
    EXPECT_EQ(listOnly.Requests("/"), 1);
}

TEST(Campaigns, ASecondStartOfflineShowsTheKeptCampaignsFromTheCacheAndAsksNoServer) {
    SampleCampaignServer server(AlphaAndBeta());
    CampaignRun run(CampaignRun::Host(server.Host()));
    ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha) && run.Ready(kBeta); }));
    ASSERT_TRUE(run.Settle());
    // The total after everything has settled, taken as the baseline for both restarts below.
    const int asked = server.Requests("/");

    // The list the own_opts name is not asked either: offline, nothing is.
    const std::string elsewhere = "conf=" + server.Host() + "/other.conf";
    // Two ways to have no server. First the device is offline although an asset server and a list
    // address are named; then it is online with neither named. In both the kept campaigns must
    // show and the server's count must not move.
    for (bool offline : {true, false}) {
        SCOPED_TRACE(offline);
        run.Restart({offline ? server.Host() : "", {}, offline ? elsewhere : "", ""}, offline);
        ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha) && run.Ready(kBeta); }));
        AdSdk::Instance()->ShowInterstitial();
        SelfAdInterstitial* dialog = nullptr;
        ASSERT_TRUE(run.StepUntil([&] {
            return (dialog = run.Find<SelfAdInterstitial>()) && dialog->uiAdImage->gameObject()->activeSelf();
        }));
        ASSERT_NE(dialog->uiAdImage->sprite, nullptr) << "the cached picture is shown";
        EXPECT_EQ(dialog->uiAdImage->sprite->width(), 90);
        run.f->Click(dialog, "Panel/Close");
        // Settling before the count gives a late request the chance to arrive, so that an
        // unchanged total means something.
        ASSERT_TRUE(run.Settle());
        EXPECT_EQ(server.Requests("/"), asked);
    }
}

TEST(Campaigns, AFetchedListRemovesTheCachedPicturesNoCampaignNamesAndKeepsTheRest) {
    SampleCampaignServer server(AlphaAndBeta());
    CampaignRun run(CampaignRun::Host(server.Host()));
    const std::filesystem::path folder = run.f->store.folder();
    // A picture of a campaign that is gone (on an address of an earlier start), and other files.
    const std::string stale = Velmora::Utils::Md5Sum("http://127.0.0.1:1/remote_config/pic/gone.png");
    // Cached files are named by the MD5 of their address, without an extension. This one has the
    // form of a cache file but no campaign in the list names its address.
    testsupport::WriteBytes(folder / stale, SamplePng(8, 8, 1, 2, 3));
    testsupport::WriteBytes(folder / "notes.txt", "mine");
    // The same hash with an extension: the clean-up has to go by the whole file name, not by how
    // it begins.
    testsupport::WriteBytes(folder / (stale + ".png"), "not the cache's");
    // The files were planted while the first run was going, so a second start is needed whose
    // fetched list triggers the clean-up over them.
    run.Restart(CampaignRun::Host(server.Host()));
    ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha) && run.Ready(kBeta); }));
    ASSERT_TRUE(run.Settle());
    EXPECT_FALSE(std::filesystem::exists(folder / stale));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / (stale + ".png")));
    for (const std::string& path : {std::string(kIcons) + "alpha.png", std::string(kPictures) + "beta_p.png"}) {
        EXPECT_TRUE(AssetDownloader::Instance()->IsAssetCached(server.Host() + path)) << path;
    }

    // A list without beta: its icon and picture go, alpha's stay.
    SampleCampaignServer alphaOnly({{SelfAd::conf_url, R"({"icon":[)" + Icon(kAlpha, "alpha.png") + R"(],"app":[)" +
                                                           App(kAlpha, "alpha_p.png") + "]}"}});
    // The folders still point at the first server and only the list comes from the new one.
    // Alpha's addresses therefore stay the same, and what disappears from the cache does so
    // because the list no longer names it.
    const std::string folders = "icon_url=" + server.Host() + kIcons + ";pic_url=" + server.Host() + kPictures +
                                ";conf=" + alphaOnly.Host() + SelfAd::conf_url;
    run.Restart({"", {}, folders, ""});
    ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha); }));
    ASSERT_TRUE(run.Settle());
    EXPECT_TRUE(AssetDownloader::Instance()->IsAssetCached(server.Host() + kPictures + "alpha_p.png"));
    EXPECT_FALSE(AssetDownloader::Instance()->IsAssetCached(server.Host() + kPictures + "beta_p.png"));
    EXPECT_FALSE(AssetDownloader::Instance()->IsAssetCached(server.Host() + kIcons + "beta.png"));
}

TEST(Campaigns, AHostilePictureIsRefusedByItsHeaderDroppedFromTheCacheAndTheOtherCampaignStillShows) {
    // The files that took gigabytes or crashed the game, as fetched and as found in the cache.
    const std::vector<testsupport::HostilePicture> hostile = testsupport::HostilePictures();
    // Chosen by position, so reordering HostilePictures changes what is tested here, and the list
    // must hold at least four entries.
    for (const testsupport::HostilePicture& picture : {hostile[0], hostile[1], hostile[3]}) {
        SCOPED_TRACE(picture.name);
        std::map<std::string, std::string> files = AlphaAndBeta();
        // Only alpha's portrait is replaced. Its icon and all of beta's files stay good, which is
        // what lets beta show that one bad file does not stop the rest.
        files[std::string(kPictures) + "alpha_p.png"] = picture.bytes;
        SampleCampaignServer server(files);
        const std::string address = server.Host() + kPictures + "alpha_p.png";
        // Created before the run, so that it hears what is logged during the first start.
        engine::LogCapture said;
        CampaignRun run(CampaignRun::Host(server.Host()));
        ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kBeta); }));
        ASSERT_TRUE(run.Settle());
        EXPECT_FALSE(run.Ready(kAlpha));
        EXPECT_FALSE(AssetDownloader::Instance()->IsAssetCached(address));
        // Exactly one refusal for this address: the picture is not fetched and refused again and
        // again while the run settles.
        EXPECT_EQ(said.Count("SelfAd " + address + " is refused ("), 1);
        EXPECT_TRUE(said.Contains(picture.refusal));

        // Planted in the cache, it is refused at the next start (offline: from the cache alone) and removed.
        testsupport::WriteBytes(AssetDownloader::CacheFilePath(address), picture.bytes);
        // Forgets the refusal of the first run, so that the count of 1 below belongs to the
        // restart alone.
        said.Clear();
        // The server's host is kept although the device is offline, since the planted file can be
        // found only under the same address.
        run.Restart(CampaignRun::Host(server.Host()), true);
        ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kBeta); }));
        ASSERT_TRUE(run.Settle());
        EXPECT_FALSE(run.Ready(kAlpha));
        EXPECT_FALSE(AssetDownloader::Instance()->IsAssetCached(address));
        EXPECT_EQ(said.Count("SelfAd " + address + " is refused ("), 1);
    }
}

TEST(Campaigns, TheGiftIconShowsTheFirstRecommendedCampaignWhoseIconIsLoadedAndATapShowsIt) {
    struct Case {
        // The recommended ids in order, separated by slashes. Alpha comes first in both cases but
        // never gets an icon, so the gift icon shows only where beta follows.
        const char* ids;
        bool shown;
    } cases[] = {{"com.maker.alpha", false}, {"com.maker.alpha/com.maker.beta", true}};
    for (const Case& c : cases) {
        testsupport::AnalyticsLogFolder log;
        // Alpha's icon is no picture: alpha has its picture but never an icon.
        SampleCampaignServer server(AlphaAndBeta("not a picture"));
        CampaignRun run({server.Host(), {}, "", std::string("exe=1;ids=") + c.ids});
        // Alpha counts as ready here even with its broken icon, because Ready looks at the
        // portrait picture.
        ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha) && run.Ready(kBeta); })) << c.ids;
        ASSERT_TRUE(run.Settle());
        EXPECT_FALSE(AssetDownloader::Instance()->IsAssetCached(server.Host() + kIcons + "alpha.png"))
            << "a file that is no picture is not kept";
        UIGiftIcon* gift = run.f->control->uiHome->uiGiftIcon;
        ASSERT_NE(gift, nullptr);
        ASSERT_FALSE(gift->uiGiftGo->activeSelf());
        // The sprite is kept to compare with later: a changed pointer is the sign that a
        // campaign's icon has been put in.
        const engine::Sprite* before = gift->uiGift->sprite;
        engine::LogCapture said;
        gift->ShowAdIcon();
        // The result is deliberately not checked. In the first case the sprite never changes and
        // the wait runs out, so it is cut to two seconds instead of the usual thirty.
        run.StepUntil([&] { return gift->uiGift->sprite != before; }, 2);
        run.f->Step(2);
        // Logged in both cases although alpha is in the campaign list: without an icon it does not
        // qualify, and the search moves on to the next id.
        EXPECT_TRUE(said.Contains("TryGetAdCampaign id: com.maker.alpha not found!")) << c.ids;
        EXPECT_EQ(gift->uiGiftGo->activeSelf(), c.shown) << c.ids;
        if (!c.shown) {
            EXPECT_EQ(gift->uiGift->sprite, before) << "the icon stays as it was";
            continue;
        }
        ASSERT_NE(gift->currentCampaign, nullptr);
        EXPECT_EQ(gift->currentCampaign->id, kBeta);
        ASSERT_NE(gift->uiGift->sprite, before) << "beta's icon is shown";
        EXPECT_EQ(gift->uiGift->sprite->width(), 64);
        run.f->Click(gift, "GiftIcon");
        SelfAdInterstitial* dialog = nullptr;
        // It opens once its picture has loaded.
        ASSERT_TRUE(run.StepUntil([&] {
            return (dialog = run.Find<SelfAdInterstitial>()) && dialog->uiAdImage->gameObject()->activeSelf();
        }));
        EXPECT_EQ(dialog->adUnit->id, kBeta);
        // The same dialog as for the ad facade's interstitial, told apart in the analytics by this
        // tracking name.
        EXPECT_EQ(dialog->tracking, "IconInterstitial");
        EXPECT_TRUE(Reported(log, "RecommendAd", kBeta, "Icon"));
        run.f->Click(dialog, "Panel/Close");
        ASSERT_TRUE(run.StepUntil([&] { return run.Find<SelfAdInterstitial>() == nullptr; }));

        // The options pop-up shows its icon once it is up; home, each time it comes back.
        run.f->control->ShowOption();
        ASSERT_TRUE(run.StepUntil([&] {
            UIOption* option = run.f->control->uiOption.Get();
            return option && option->uiGiftIcon->uiGiftGo->activeSelf();
        }));
        run.f->control->uiOption->Close(false);
        // Hidden by hand so that the check after the skin screen closes proves that home's return
        // switched it on again, not that it had stayed on.
        gift->uiGiftGo->SetActive(false);
        run.f->control->uiHome->ShowSkin();
        ASSERT_TRUE(run.StepUntil([&] { return run.f->control->uiSkin->IsShow(); }));
        run.f->control->uiSkin->Close(false);
        ASSERT_TRUE(run.StepUntil([&] { return run.f->control->uiHome->IsShow(); }));
        EXPECT_TRUE(gift->uiGiftGo->activeSelf());
    }
}

// Presses a quit prompt's Exit over a change the game has not saved yet: the game asks the main loop
// to end, and the change is saved.
void ExpectExitEndsTheGameSaved(CampaignRun& run, const engine::Component* prompt) {
    // The quit request is a flag of the whole process, so one left over from earlier would make
    // the check after the click meaningless.
    ASSERT_FALSE(engine::Application::QuitRequested());
    // An unsaved entry makes the store dirty; the click has to clear that.
    engine::PlayerPrefs::SetString("NotYetSaved", "kept");
    run.f->Click(prompt, "Panel/Exit");
    EXPECT_TRUE(engine::Application::QuitRequested()) << "the main loop ends after this frame";
    // Taken back at once, so that neither the rest of this test nor a later one runs with a quit
    // pending.
    engine::Application::ResetQuit();
    EXPECT_FALSE(engine::PlayerPrefs::Store().IsDirty()) << "saved before the quit";
    // A store that is no longer dirty may still have its write under way, so the file is read only
    // after the writes have finished.
    engine::PlayerPrefs::Store().WaitForWrites();
    const std::string stored = testsupport::ReadBytes(engine::PlayerPrefs::Store().FilePath());
    // The search depends on the file's layout, with one space after the colon.
    EXPECT_NE(stored.find("\"NotYetSaved\": \"kept\""), std::string::npos) << stored;
}

TEST(Campaigns, BackOnHomeWithNoCampaignOpensThePlainQuitWindowWhoseExitEndsTheGameSaved) {
    CampaignRun run(CampaignRun::Host(""));
    // With the options open over home, the back key closes them and asks nothing.
    run.f->control->ShowOption();
    ASSERT_TRUE(run.StepUntil([&] { return run.f->control->uiOption && run.f->control->uiOption->IsShow(); }));
    run.f->StepSeconds(0.5f);
    run.f->BackKey();
    // The handle turns false once the pop-up is gone. This first press must do no more than close
    // it, so a quit window found now would be wrong.
    ASSERT_TRUE(run.StepUntil([&] { return !run.f->control->uiOption; }));
    EXPECT_EQ(run.Find<UIQuitWindow>(), nullptr);
    run.f->BackKey();
    UIQuitWindow* window = nullptr;
    ASSERT_TRUE(run.StepUntil([&] { return (window = run.Find<UIQuitWindow>()) && window->IsShow(); }));
    EXPECT_EQ(run.Find<SelfAdQuitDialog>(), nullptr);
    EXPECT_FALSE(AdSdk::Instance()->IsShowingQuitDialog());
    ExpectExitEndsTheGameSaved(run, window);
    ASSERT_TRUE(run.StepUntil([&] { return run.Find<UIQuitWindow>() == nullptr; }));
}

TEST(Campaigns, AFlaggedInstallPressingBackOnHomeGetsThePlainQuitWindowWhateverTheCampaigns) {
    SampleCampaignServer server(AlphaAndBeta());
    // With false, the classification is not stored and the extra restart is skipped, so this is a
    // first run of an unclassified install.
    CampaignRun run(CampaignRun::Host(server.Host()), false);
    // A fixed wait, because the point is that nothing happens and there is no condition to wait
    // for.
    run.f->StepSeconds(3);
    EXPECT_FALSE(AdSdk::Instance()->isInited) << "no ad facade for a flagged install";
    EXPECT_EQ(server.Requests("/"), 0) << "and no campaign is asked for";
    run.f->BackKey();
    UIQuitWindow* window = nullptr;
    ASSERT_TRUE(run.StepUntil([&] { return (window = run.Find<UIQuitWindow>()) && window->IsShow(); }));
    EXPECT_EQ(run.Find<SelfAdQuitDialog>(), nullptr);
}

TEST(Campaigns, BackOnHomeWithACampaignOpensTheQuitDialogItsPictureOpensTheCampaignAndExitEndsTheGameSaved) {
    testsupport::AnalyticsLogFolder log;
    SampleCampaignServer server(AlphaAndBeta());
    CampaignRun run(CampaignRun::Host(server.Host()));
    // Only alpha is waited for, and the dialog may show either campaign, so the checks below use
    // the id of the dialog's own adUnit.
    ASSERT_TRUE(run.StepUntil([&] { return run.Ready(kAlpha); }));
    run.f->BackKey();
    AdSdk::Instance()->ShowQuit();  // asked again while the first one loads or shows: no second dialog
    SelfAdQuitDialog* dialog = nullptr;
    ASSERT_TRUE(
        run.StepUntil([&] { return (dialog = run.Find<SelfAdQuitDialog>()) && dialog->uiChild->activeSelf(); }));
    EXPECT_EQ(run.Find<UIQuitWindow>(), nullptr);
    // Inactive objects are counted too, so a second dialog still loading its picture would be
    // caught.
    EXPECT_EQ(run.f->control->canvas->gameObject()->GetComponentsInChildren<SelfAdQuitDialog>(true).size(), 1u);
    EXPECT_TRUE(AdSdk::Instance()->IsShowingQuitDialog());
    EXPECT_FALSE(AdSdk::Instance()->showBanner) << "the ad banner steps aside";
    ASSERT_NE(dialog->uiAdImage->sprite, nullptr);
    EXPECT_TRUE(dialog->uiChild->activeSelf());
    run.f->Click(dialog, "Panel/AdImage");
    EXPECT_EQ(engine::LinkOpener::LastOpened(), std::string("https://example.org/") + dialog->adUnit->id);
    EXPECT_TRUE(Reported(log, "InterstitialAd", dialog->adUnit->id, "Quit"));
    // Thirty frames leave time for a closing dialog to go. The campaign interstitial closes after
    // such a tap; this one must not.
    run.f->Step(30);
    EXPECT_TRUE(dialog->IsShow()) << "the quit dialog stays after a tap on its picture";
    ExpectExitEndsTheGameSaved(run, dialog);
    ASSERT_TRUE(run.StepUntil([&] { return !AdSdk::Instance()->IsShowingQuitDialog(); }));
    EXPECT_TRUE(AdSdk::Instance()->showBanner) << "the ad banner comes back";
}

TEST(Campaigns, TheSelfBannerSlidesInAndATapOpensThePromotedAppWithTheGamesReferrer) {
    testsupport::AnalyticsLogFolder log;
    // No campaign server is needed: the self banner works without a campaign list.
    CampaignRun run(CampaignRun::Host(""));
    UISelfAdBanner* banner = run.f->control->uiSelfAdBanner;
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    engine::Transform* top = banner->transform()->Find("TopBanner");
    // The resting position is remembered, and at the end the banner must be back at exactly this
    // height.
    const float hidden = top->anchoredPosition().y;
    EXPECT_GT(hidden, 0) << "beyond the top edge";
    run.f->control->ShowBanner(true);
    run.f->StepSeconds(0.5f);
    EXPECT_EQ(top->anchoredPosition().y, 0);
    // The bottom banner hides below its edge, at a negative height, so the sign is turned to make
    // the same test as for the top one.
    EXPECT_GT(banner->transform()->Find("BottomBanner")->anchoredPosition().y * -1, 0) << "the bottom one stays out";
    run.f->Click(banner, "TopBanner");
    // The referrer is percent-encoded: %3D stands for = and %26 for &. Unencoded, the & would cut
    // it short and make utm_campaign a parameter of the link itself.
    EXPECT_EQ(engine::LinkOpener::LastOpened(),
              "market://details?id=bricks.corvelle.breaker.puzzle&referrer=utm_source%3Dorg.brickfall.game%26utm_"
              "campaign%3DSelfBanner");
    const std::vector<std::string> events = log.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "SelfAd=Banner"), events.end());
    run.f->control->HideBanner(true);
    run.f->StepSeconds(0.5f);
    EXPECT_EQ(top->anchoredPosition().y, hidden);
}

TEST(Campaigns, TheMakersSampleCampaignsGetReadyAndASpoiledListLaterServesTheKeptOneOrNoCampaignAtAll) {
    maker::MakerServerOptions options;
    options.dataFolder = BRICKFALL_MAKER_DATA;
    maker::MakerServer server(options);
    ASSERT_TRUE(server.Start());
    CampaignRun run(CampaignRun::Host(server.Url()));
    const std::vector<std::string> apps = {"org.brickfall.lanterns", "org.brickfall.orbits", "org.brickfall.tilebloom"};
    // Captures by reference and asks afresh at each call, so the same condition serves the first
    // start and every restart.
    auto allReady = [&] { return std::all_of(apps.begin(), apps.end(), [&](auto& id) { return run.Ready(id); }); };
    ASSERT_TRUE(run.StepUntil(allReady));
    EXPECT_EQ(SelfAd::Instance()->selfAdUnitList.size(), apps.size()) << "the game's own entry is no campaign";
    EXPECT_EQ(server.CountReceived("/remote_config/icon/brickfall.png"), 0u);
    ASSERT_TRUE(run.Settle());
    const std::filesystem::path kept = run.f->store.folder() / SelfAdListCache::kFileName;
    ASSERT_TRUE(std::filesystem::exists(kept));
    // A copy of the good list, used both to check that spoiled replies leave the file alone and to
    // put it back after each round.
    const std::string keptList = testsupport::ReadBytes(kept);

    for (maker::Behaviour spoiled : {maker::Behaviour::Garbage, maker::Behaviour::Huge, maker::Behaviour::Down}) {
        SCOPED_TRACE(static_cast<int>(spoiled));
        // With the list of the earlier run kept, its campaigns show from the cached pictures alone.
        server.SetBehaviour(spoiled);
        // Counted anew in each round, just before the restart, so that only requests made by that
        // restart can raise it.
        const std::size_t pictures = server.CountReceived("/remote_config/pic/");
        run.Restart(CampaignRun::Host(server.Url()));
        ASSERT_TRUE(run.StepUntil(allReady));
        ASSERT_TRUE(run.Settle());
        EXPECT_EQ(server.CountReceived("/remote_config/pic/"), pictures);
        EXPECT_EQ(testsupport::ReadBytes(kept), keptList) << "a spoiled reply is never kept";

        // With none kept, no campaign: the back key opens the plain quit window.
        std::filesystem::remove(kept);
        run.Restart(CampaignRun::Host(server.Url()));
        ASSERT_TRUE(run.Settle());
        EXPECT_TRUE(SelfAd::Instance()->selfAdUnitList.empty());
        run.f->BackKey();
        UIQuitWindow* window = nullptr;
        ASSERT_TRUE(run.StepUntil([&] { return (window = run.Find<UIQuitWindow>()) && window->IsShow(); }));
        // Puts the list back for the next behaviour, whose first restart again expects all three
        // campaigns from the kept list.
        testsupport::WriteBytes(kept, keptList);
    }
}

}  // namespace
