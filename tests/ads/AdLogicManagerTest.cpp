// The start-up of the services: its order over two frames, and the ad facade started only for an
// install the classification allows ads on (at once from the store, or when the service answers).
#include "ads/AdLogicManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdSdk.h"
#include "ads/WatchDog.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "support/ClassificationService.h"
#include "support/TempStore.h"

namespace {

using testsupport::ClassificationService;

// Where the first line containing text is in the log; -1 when none does.
int Position(const engine::LogCapture& log, const std::string& text) {
    const auto& lines = log.Lines();
    const auto it =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != line.npos; });
    // Line indices stand in for time: the smaller index was logged earlier.
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

struct AdLogicManagerTest : ::testing::Test {
    TempStore store;
    engine::Scene scene;
    // Each frame lasts 0.02 s of game time.
    void Step(int frames = 1) { scene.Step(frames, 0.02f); }
};

TEST_F(AdLogicManagerTest, AStoredAllowedInstallStartsTheFacadeInsideTheClassificationBeforeAnalytics) {
    engine::PlayerPrefs::SetString("UserType", "3");
    engine::LogCapture log;
    AdLogicManager::Instance()->Init(nullptr);
    EXPECT_TRUE(log.Contains("Init AdConfig"));
    EXPECT_FALSE(log.Contains("Check dog")) << "the classification waits for the next frame";
    Step();
    // A second Init arrives between the two frames; the counts of 1 below show that it restarts
    // neither the configuration nor the facade.
    AdLogicManager::Instance()->Init(nullptr);
    Step();
    const int config = Position(log, "Init AdConfig"), dog = Position(log, "Check dog");
    const int facade = Position(log, "Init AdSdk"), analytics = Position(log, "Init AnalyticsManager");
    const int notifications = Position(log, "Init NotificationManager");
    // A missing line yields -1, which would pass as "earlier" in a comparison. Pinning the first
    // index to 0 or more makes the chain below fail for any later line that was not logged.
    ASSERT_GE(config, 0);
    EXPECT_LT(config, dog);
    EXPECT_LT(dog, facade);
    EXPECT_LT(facade, analytics);
    EXPECT_LT(analytics, notifications);
    EXPECT_EQ(log.Count("Init AdConfig"), 1) << "it runs once";
    EXPECT_EQ(log.Count("Init AdSdk"), 1);
    EXPECT_TRUE(AdSdk::Instance()->isInited);
}

TEST_F(AdLogicManagerTest, TheServicesAnswerDecidesWhetherTheFacadeStarts) {
    struct Case {
        const char* reply;
        bool ads;
        const char* stored;
    };
    for (const Case& c : {Case{R"({"is_hit":0,"is_teu":1})", true, "2"}, Case{R"({"is_hit":1,"is_teu":0})", false, "1"},
                          Case{"not json", false, ""}}) {
        SCOPED_TRACE(c.reply);
        // The loop writes this key in its first two cases, so it is removed to let the next case
        // begin unclassified.
        engine::PlayerPrefs::DeleteKey("UserType");
        // The first case ends with isInited true and the second expects false, so each case gets a
        // scene of its own and steps that one, not the fixture's.
        engine::Scene run;
        ClassificationService service(c.reply);
        engine::LogCapture log;
        AdLogicManager::Instance()->Init(nullptr);
        ClassificationService::StepWhileDownloading([&] { run.Step(1, 0.02f); });
        EXPECT_EQ(service.Requests(), 1u);
        EXPECT_EQ(AdSdk::Instance()->isInited, c.ads);
        EXPECT_EQ(log.Contains("Init AdSdk"), c.ads);
        if (c.ads) {
            EXPECT_GT(Position(log, "Init AdSdk"), Position(log, "Init AnalyticsManager")) << "the answer came later";
        }
        // Another 1.2 s of frames, so that an empty adapter list is not merely one looked at too
        // early.
        run.Step(60, 0.02f);
        // Reads as "no ads allowed implies no adapters"; for the allowed case it asserts nothing
        // about the list.
        EXPECT_TRUE(AdSdk::Instance()->adList.empty() || c.ads) << "a flagged install builds no adapter";
        EXPECT_EQ(engine::PlayerPrefs::GetString("UserType"), c.stored);
    }
}

}  // namespace
