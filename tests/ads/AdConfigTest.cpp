/*
 * Checks how AdConfig reads typed options and how it picks up remote settings. The first test
 * works on a parsed table alone; the second steps a scene by hand, before and after the settings
 * start, to show when the values change.
 */
#include "ads/AdConfig.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/device/RemoteSettings.h"

namespace {

// Supplies the values as the bundled settings of the scene, so the test controls when they appear.
void StartSettings(engine::Scene& scene, engine::RemoteSettings::Values values) {
    engine::RemoteSettings::Options options;
    options.bundled = std::move(values);
    engine::RemoteSettings::Of(scene).Start(std::move(options));
}

// Covers a padded number, trailing letters, a negative number, a missing key and a null table.
TEST(AdConfig, TypedReadsFallBackToTheirDefaults) {
    const OptionTable opts = OptionTable::Parse("n= 12 ;bad=1x;neg=-3;s=text");
    EXPECT_EQ(AdConfig::GetOptAsInt(&opts, "n", 5), 12);
    EXPECT_EQ(AdConfig::GetOptAsInt(&opts, "bad", 5), 5);
    EXPECT_EQ(AdConfig::GetOptAsInt(&opts, "neg", 5), -3);
    EXPECT_EQ(AdConfig::GetOptAsInt(&opts, "missing", 5), 5);
    EXPECT_EQ(AdConfig::GetOptAsInt(nullptr, "n", 5), 5);
    EXPECT_EQ(AdConfig::GetOptAsString(&opts, "s", "d"), "text");
    EXPECT_EQ(AdConfig::GetOptAsString(&opts, "missing", "d"), "d");
    EXPECT_EQ(AdConfig::GetOptAsString(nullptr, "s", "d"), "d");
}

TEST(AdConfig, WaitsForTheSettingsThenReadsThemOnce) {
    engine::Scene scene;
    AdConfig* config = AdConfig::Instance();
    config->Init();
    // No settings have started, so three frames must leave the shared config unready with its
    // initial values.
    scene.Step(3, 0.02f);
    EXPECT_FALSE(config->ready);
    EXPECT_EQ(config->show_delay, 2);
    EXPECT_EQ(config->video_menu, 10);
    EXPECT_EQ(config->GetOpts("ad_opts").Count(), 0u);

    // Of the providers, fb=0 and bad=x are expected to drop out; the others stay in written order,
    // even own=-1.
    StartSettings(scene, {{"ad_provider", "admob=1;fb=0;u3d=2;own=-1;bad=x"},
                          {"ad_opts", "banner_on=2;full_on=1;rewardedvideo_on=1;rect_on=0"},
                          {"app_opts", "force_redirect=2;redirect_url=market%3A%2F%2Fx;ad_after_rate=1;resume_ad=2"},
                          {"full_opts_extra", "video_menu=15"}});
    scene.Step(1, 0.02f);
    ASSERT_TRUE(config->ready);
    EXPECT_EQ(config->providers, (std::vector<std::string>{"admob", "u3d", "own"}));
    EXPECT_FALSE(config->showBanner);  // only 1 turns a format on
    EXPECT_TRUE(config->showInterstitial);
    EXPECT_TRUE(config->showRewardedVideo);
    EXPECT_FALSE(config->showRectangle);
    EXPECT_EQ(config->retry_times, 0);
    EXPECT_EQ(config->retry_interval, 0);
    EXPECT_EQ(config->force_redirect, 2);
    // The link is expected still percent-encoded, as it was given.
    EXPECT_EQ(config->redirect_url, "market%3A%2F%2Fx");
    EXPECT_TRUE(config->adAfterRate);
    EXPECT_EQ(config->adResume, 2);
    EXPECT_EQ(config->video_menu, 15);
    // No show_delay key is given, yet the value moves from 2 to 0 once the settings are read,
    // while video_menu takes the supplied 15.
    EXPECT_EQ(config->show_delay, 0);
    EXPECT_EQ(config->bannerPosition, AdBannerPosition::Bottom);
    const OptionTable live = config->GetOpts("ad_opts");
    EXPECT_EQ(AdConfig::GetOptAsInt(&live, "full_on", 0), 1);

    // A second start changes nothing and reads nothing again.
    config->Init();
    scene.Step(2, 0.02f);
    // Three providers and not six shows that the list was not appended to again.
    EXPECT_EQ(config->providers.size(), 3u);
    EXPECT_EQ(config->show_delay, 0);
}

}  // namespace
