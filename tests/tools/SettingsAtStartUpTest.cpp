// The ad configuration of a start-up against the local maker server whose settings turn every format
// off while the bundled defaults turn them on: a reply within the start-up wait is the configuration
// of the run it arrives in; a later one leaves the run on what it held, and is cached for the next.
#include <gtest/gtest.h>

#include <chrono>

#include "ads/AdConfig.h"
#include "engine/core/Scene.h"
#include "engine/device/RemoteSettings.h"
#include "support/StepFrames.h"
#include "support/TempFolder.h"
#include "support/TempStore.h"
#include "tools/maker_server/MakerServer.h"

namespace {

using engine::RemoteSettings;

constexpr const char* kAllOff = "banner_on=0;full_on=0;rewardedvideo_on=0;rect_on=0";
constexpr const char* kAllOn = "banner_on=1;full_on=1;rewardedvideo_on=1;rect_on=1";

TEST(SettingsAtStartUp, AReplyWithinTheWaitConfiguresItsOwnRunAndALaterOneTheNextRun) {
    struct Case {
        int replyMs;  // how long the server takes over each reply
        long waitMs;  // the start-up wait
        RemoteSettings::Source configuredFrom;
        bool formatsOn;
    };
    const Case cases[] = {
        {400, RemoteSettings::kStartUpWaitMs, RemoteSettings::Source::Server, false},
        {1200, 300, RemoteSettings::Source::Bundled, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replyMs);
        testsupport::TempFolder served;
        testsupport::WriteBytes(served.Path() / "settings.json", std::string(R"({"ad_opts":")") + kAllOff + R"("})");
        maker::MakerServerOptions options;
        options.dataFolder = served.Path();
        options.behaviour = maker::Behaviour::Slow;
        options.slowMs = c.replyMs;
        maker::MakerServer server(options);
        ASSERT_TRUE(server.Start());

        TempStore store;
        engine::Scene scene;
        RemoteSettings::Options settings;
        settings.url = server.Url("/settings.json");
        settings.cacheFolder = store.folder();
        settings.bundled = {{"ad_opts", kAllOn}};
        settings.startUpWaitMs = c.waitMs;
        RemoteSettings& remote = RemoteSettings::Of(scene);
        const auto started = std::chrono::steady_clock::now();
        remote.Start(std::move(settings));
        EXPECT_FALSE(remote.Settled());
        AdConfig* config = AdConfig::Instance();
        config->Init();
        ASSERT_TRUE(testsupport::StepUntil(scene, [config] { return config->ready; }));
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_GE(waited, std::chrono::milliseconds(std::min<long>(c.replyMs, c.waitMs)));
        EXPECT_EQ(remote.source(), c.configuredFrom);
        EXPECT_EQ(config->showBanner, c.formatsOn);
        EXPECT_EQ(config->showInterstitial, c.formatsOn);
        EXPECT_EQ(config->showRewardedVideo, c.formatsOn);
        EXPECT_EQ(config->showRectangle, c.formatsOn);

        // A late reply still comes, and the next run starts from it.
        ASSERT_TRUE(
            testsupport::StepUntil(scene, [&remote] { return remote.source() == RemoteSettings::Source::Server; }));
        EXPECT_EQ(remote.GetString("ad_opts"), kAllOff);
        EXPECT_NE(testsupport::ReadBytes(store.folder() / RemoteSettings::kCacheFileName).find(kAllOff),
                  std::string::npos);
    }
}

TEST(SettingsAtStartUp, WithNoAddressTheStartUpWaitsForNothing) {
    engine::Scene scene;
    RemoteSettings& remote = RemoteSettings::Of(scene);
    EXPECT_TRUE(remote.Settled()) << "before its start nothing is awaited";
    RemoteSettings::Options settings;
    settings.bundled = {{"ad_opts", kAllOn}};
    remote.Start(std::move(settings));
    EXPECT_TRUE(remote.Settled());
    AdConfig* config = AdConfig::Instance();
    config->Init();
    scene.Step(1, 0.02f);
    EXPECT_TRUE(config->ready);
    EXPECT_TRUE(config->showBanner);
}

}  // namespace
