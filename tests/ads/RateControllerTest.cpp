// When the rating prompt comes, and what an answer does.
#include "ads/RateController.h"

#include <gtest/gtest.h>

#include "ads/AdConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/RemoteSettings.h"
#include "engine/store/PlayerPrefs.h"
#include "support/StoredClassification.h"
#include "support/TempStore.h"

namespace {

// The store is declared before the scene, so the scene is destroyed first and its objects still
// find the temporary store.
struct RateControllerTest : ::testing::Test {
    TempStore store;
    std::unique_ptr<engine::Scene> scene;

    // A run of the game with these remote app options, by an install the classification allowed ads
    // on an earlier run.
    void Configure(const std::string& appOpts, bool classified = true) {
        // The stored answer must be in place before the new scene, because the classification
        // reads it when it is created.
        if (classified) testsupport::StoreAdsAllowed();
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        engine::RemoteSettings::Options options;
        options.bundled = {{"app_opts", appOpts}};
        engine::RemoteSettings::Of(*scene).Start(std::move(options));
        AdConfig::Instance()->Init();
        scene->Step(2, 0.02f);
        engine::Application::headless = true;
    }
};

TEST_F(RateControllerTest, EveryRatePopthConsiderationBringsThePromptUntilItIsAnswered) {
    struct Case {
        const char* appOpts;
        std::vector<bool> shows;
    };
    // Calls are counted from one and the prompt comes when the count is a multiple of rate_pop:
    // with 2 on calls 2 and 4, with 3 on call 3. Zero or a missing option gives no prompt, yet the
    // calls are still counted.
    const Case cases[] = {
        {"rate_pop=2", {false, true, false, true}},
        {"rate_pop=3", {false, false, true, false}},
        {"rate_pop=0", {false, false, false}},
        {"", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appOpts);
        // The record outlives a scene, so without this the count of one case would run on into the
        // next.
        engine::PlayerPrefs::DeleteKey(RateController::kKey);
        Configure(c.appOpts);
        RateController* rate = RateController::Instance();
        for (std::size_t i = 0; i < c.shows.size(); ++i) EXPECT_EQ(rate->IsShowRate(), c.shows[i]) << i;
        EXPECT_EQ(rate->saveData.askedRateTime, static_cast<int>(c.shows.size()));
    }
}

TEST_F(RateControllerTest, AnAnswerEndsThePromptsAndOnlyFourOrFiveStarsOpenTheStore) {
    Configure("rate_pop=1");
    RateController* rate = RateController::Instance();
    EXPECT_EQ(engine::PlayerPrefs::GetString(RateController::kKey), "");  // a fresh record is not written
    for (int star : {0, 2, 4, 5}) {
        SCOPED_TRACE(star);
        // The answer to the previous star left the record rated; this opens it again for the next
        // one.
        rate->SetIsRated(false);
        // Another link is opened first, so that the store page left by star 4 cannot pass for the
        // result of star 5.
        engine::LinkOpener::Open("https://example.org/before");
        rate->Rate(star);
        EXPECT_EQ(engine::LinkOpener::LastOpened() == "market://details?id=org.brickfall.game", star > 3);
        EXPECT_TRUE(rate->rated());
        EXPECT_FALSE(rate->IsShowRate());
    }
    // The count is still 0 although IsShowRate ran after each answer: once rated, a call returns
    // before counting.
    EXPECT_EQ(engine::PlayerPrefs::GetString(RateController::kKey), R"({"askedRateTime":0,"isRated":true})");
}

TEST_F(RateControllerTest, AFlaggedOrUnclassifiedInstallIsNeverAskedAndItsCountStands) {
    for (const char* stored : {"", "1"}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::DeleteKey(RateController::kKey);
        engine::PlayerPrefs::SetString("UserType", stored);
        // The false keeps Configure from overwriting the UserType set just above.
        Configure("rate_pop=1", false);
        RateController* rate = RateController::Instance();
        EXPECT_FALSE(rate->IsShowRate());
        EXPECT_FALSE(rate->IsShowRate());
        EXPECT_EQ(rate->saveData.askedRateTime, 0);
    }
    // "2" stands for an answer without the first flag, so with rate_pop=1 the very first call
    // prompts.
    engine::PlayerPrefs::SetString("UserType", "2");
    Configure("rate_pop=1", false);
    EXPECT_TRUE(RateController::Instance()->IsShowRate()) << "the service's second flag does not stop it";
}

}  // namespace
