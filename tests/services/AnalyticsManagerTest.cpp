#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/core/Scene.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/UmengGameAgent.h"
#include "support/TempFolder.h"

namespace {

using engine::sdk::AnalyticsLog;

TEST(AnalyticsManager, DropsEventsBeforeInitThenFansEveryCallOut) {
    testsupport::TempFolder folder;
    engine::sdk::UMGameAgent::Reset();
    engine::sdk::FacebookSdk::Reset();
    engine::sdk::AnalyticsLogOptions options;
    options.folder = folder.Path();
    AnalyticsLog::Open(options);
    {
        engine::Scene scene;
        AnalyticsManager* analytics = AnalyticsManager::Instance();
        analytics->OnEvent("GameOver", "3");  // before Init: lost
        analytics->Init();
        EXPECT_EQ(analytics->analyticsList.size(), 2u);
        analytics->OnEvent("EndlessGameBricksCutRow", "True");
        analytics->OnEvent("OneShotCompleteRate", "07", "80%");
        scene.SendApplicationPause(true);
        scene.SendApplicationPause(false);
    }
    ASSERT_TRUE(AnalyticsLog::WaitUntilWritten(std::chrono::seconds(5)));
    AnalyticsLog::Close();
    std::istringstream text(testsupport::ReadBytes(folder.Path() / AnalyticsLog::kLogFileName));
    std::vector<std::string> calls;
    for (std::string line; std::getline(text, line);) {
        const auto json = nlohmann::json::parse(line);
        std::string call = json["call"].get<std::string>() + " " + json.value("key", "");
        if (json.contains("value")) call += "=" + json["value"].get<std::string>();
        if (json.contains("values")) call += "=" + json["values"].dump();
        calls.push_back(call);
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"setScenarioType scenario=1", "init ", "UMConfigure.init deviceType=1",
                                        "onResume ", "init ", "onEvent EndlessGameBricksCutRow=True",
                                        R"(onEvent OneShotCompleteRate={"07":"80%"})", "onPause ", "onResume "}));
}

}  // namespace
