/*
 * Drives the analytics manager through a scene's life, from an event sent too early through Init
 * to a pause and resume, and then compares the calls its two services wrote to a JSON log, in
 * order.
 */
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "support/AnalyticsLogFolder.h"

namespace {

TEST(AnalyticsManager, DropsEventsBeforeInitThenFansEveryCallOut) {
    testsupport::AnalyticsLogFolder log;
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
    std::vector<std::string> calls;
    // Each record is flattened to the call name, a space, the key if there is one, and then "="
    // with the value or the dumped values. A call without a key therefore ends in a space, as in
    // "onPause ".
    for (const auto& json : log.Lines()) {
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
