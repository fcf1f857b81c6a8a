// What an endless game leaves in the analytics log.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/UmengGameAgent.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataUser.h"
#include "game/data/DataUserSave.h"
#include "game/modes/EndlessFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::sdk::AnalyticsLog;

std::vector<nlohmann::json> LoggedLines(const testsupport::TempFolder& folder) {
    EXPECT_TRUE(AnalyticsLog::WaitUntilWritten(std::chrono::seconds(5)));
    std::vector<nlohmann::json> lines;
    std::istringstream text(testsupport::ReadBytes(folder.Path() / AnalyticsLog::kLogFileName));
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(EndlessAnalytics, AGameStartsTheBackEndsAndEachBrickAtTheDeadLineSendsGameOver) {
    testsupport::TempFolder folder;
    engine::sdk::UMGameAgent::Reset();
    engine::sdk::FacebookSdk::Reset();
    engine::sdk::AnalyticsLogOptions options;
    options.folder = folder.Path();
    AnalyticsLog::Open(options);
    {
        EndlessFixture f;
        f.StepSeconds(0.5f);
        f.Drag(60);
        ASSERT_TRUE(f.WaitForIdle());
        // A saved game whose oldest floor holds two bricks: the resume move puts them on the line.
        DataUser::Floors codes(8, std::vector<int>(7, 0));
        codes[0] = {1, 1, 0, 0, 0, 0, 0};
        engine::PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(DataUserSave{30, 0, 3, codes}));
        engine::PlayerPrefs::DeleteKey("BoardValues");
        engine::PlayerPrefs::Save();
        f.Restart();
        f.StepSeconds(1.0f);
    }
    const auto lines = LoggedLines(folder);
    AnalyticsLog::Close();
    std::vector<std::string> calls;
    std::vector<std::string> gameOvers;
    for (const auto& line : lines) {
        calls.push_back(line["backend"].get<std::string>() + " " + line["call"].get<std::string>());
        if (line.value("key", "") == "GameOver") gameOvers.push_back(line["value"]);
    }
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
              (std::vector<std::string>{"umeng setScenarioType", "umeng init", "umeng UMConfigure.init",
                                        "umeng onResume", "facebook init"}));
    EXPECT_EQ(gameOvers, (std::vector<std::string>{"0", "0"}));
}

}  // namespace
