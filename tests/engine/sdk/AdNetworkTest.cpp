// The device's simulated ad networks: the settings' fall-backs, seeded fill that replays, and
// full-screen ads that pay only when they ran to their end.
#include "engine/sdk/AdNetwork.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"

namespace {

using engine::AdFormat;
using engine::AdSimulationSettings;

// Each value is judged on its own, so a bad one falls back alone: in the video block, fill 1.5 and
// the text duration keep their defaults while latency 2 is taken as 2.0 seconds.
TEST(AdNetworkSettings, UnreadableOrOutOfRangeValuesKeepTheirDefaults) {
    const AdSimulationSettings settings = AdSimulationSettings::Parse(nlohmann::json::parse(R"({
        "admob": {"seed": 9, "video": {"fill": 1.5, "latency": 2, "duration": "long"},
                  "full": {"fill": 0.25, "failures": ["Timeout", 3]}},
        "fb": {"seed": -1, "banner": "none"},
        "other": {}})"));
    // Expected fall-backs come from a default-constructed object, so changing a default does not
    // break this test.
    const engine::AdNetworkSettings defaults;
    const auto& admob = settings.For("admob");
    EXPECT_EQ(admob.seed, 9u);
    EXPECT_EQ(admob.Of(AdFormat::RewardedVideo).fillRate, defaults.Of(AdFormat::RewardedVideo).fillRate);
    EXPECT_EQ(admob.Of(AdFormat::RewardedVideo).loadSeconds, 2.0f);
    EXPECT_EQ(admob.Of(AdFormat::RewardedVideo).showSeconds, defaults.Of(AdFormat::RewardedVideo).showSeconds);
    EXPECT_EQ(admob.Of(AdFormat::Interstitial).fillRate, 0.25f);
    // One entry that is not a string, the 3, discards the whole list, the valid "Timeout"
    // included.
    EXPECT_EQ(admob.Of(AdFormat::Interstitial).failures, defaults.Of(AdFormat::Interstitial).failures);
    EXPECT_EQ(settings.For("fb").seed, defaults.seed);
    // A network name that is not recognised gets no entry, even though its value is a well-formed
    // object.
    EXPECT_EQ(settings.networks.count("other"), 0u);
    EXPECT_EQ(AdSimulationSettings::Parse(nlohmann::json::parse("[1]")).networks.size(), 0u);
}

// The loads of one unit, as a string of 'L' (loaded) and 'F' + error.
std::string LoadRun(std::uint32_t seed, int loads) {
    // Every run has its own scene and networks, so the draws start again from the seed and two
    // runs can be compared.
    engine::Scene scene;
    auto& networks = engine::AdNetworks::Of(scene);
    networks.Configure(AdSimulationSettings::Parse(
        nlohmann::json::parse(R"({"fb": {"seed": )" + std::to_string(seed) +
                              R"(, "full": {"fill": 0.5, "latency": 0.1, "failures": ["No fill", "Timeout"]}}})")));
    auto unit = networks.CreateUnit("fb", AdFormat::Interstitial, "id");
    std::string run;
    unit->onLoaded = [&run] { run += "L"; };
    // Only the error's first letter is kept: "No fill" adds "FN" and "Timeout" adds "FT".
    unit->onFailedToLoad = [&run](const std::string& error) { run += "F" + error.substr(0, 1); };
    for (int i = 0; i < loads; ++i) {
        unit->Load();
        // Six steps of 0.02 s make 0.12 s, just over the 0.1 s latency, so each load has reported
        // before the next one starts.
        scene.Step(6, 0.02f);
    }
    return run;
}

TEST(AdNetworks, ASeedReplaysTheSameFillsAndErrorsInTurn) {
    const std::string run = LoadRun(3, 24);
    EXPECT_EQ(run, LoadRun(3, 24));
    EXPECT_NE(run, LoadRun(4, 24));
    EXPECT_NE(run.find('L'), std::string::npos);
    const auto first = run.find("FN");
    ASSERT_NE(first, std::string::npos);
    // Searching from the first "FN" shows that the errors advance through the configured list
    // instead of repeating its first entry.
    EXPECT_NE(run.find("FT", first), std::string::npos);
}

TEST(AdNetworks, AFullScreenAdOpensOnceAndAVideoPaysOnlyAtItsEnd) {
    engine::Scene scene;
    auto& networks = engine::AdNetworks::Of(scene);
    networks.Configure(AdSimulationSettings::Parse(
        nlohmann::json::parse(R"({"admob": {"video": {"latency": 0, "duration": 1}, "full": {"latency": 0}}})")));
    auto video = networks.CreateUnit("admob", AdFormat::RewardedVideo, "v");
    auto full = networks.CreateUnit("admob", AdFormat::Interstitial, "f");
    int rewards = 0, closes = 0, opens = 0;
    video->onRewarded = [&] { ++rewards; };
    video->onClosed = [&] { ++closes; };
    full->onOpening = [&] { ++opens; };
    video->Show();  // not loaded: nothing
    EXPECT_EQ(networks.Showing(), nullptr);
    video->Load();
    full->Load();
    scene.Step(1, 0.02f);
    ASSERT_TRUE(video->IsLoaded());
    video->Show();
    full->Show();  // refused while the video is on screen
    EXPECT_EQ(opens, 0);
    // 25 steps of 0.02 s are 0.5 s, half of the 1 s video, so closing here reports onClosed but
    // pays nothing.
    scene.Step(25, 0.02f);
    networks.CloseShown();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(video->IsLoaded());  // a shown ad is used up
    video->Load();
    scene.Step(1, 0.02f);
    video->Show();
    // 60 steps are 1.2 s, past the video's end, so this second showing brings the only reward.
    scene.Step(60, 0.02f);
    networks.CloseShown();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 2);
}

}  // namespace
