// What a one-shot level leaves in the analytics log.
#include <gtest/gtest.h>

#include "game/modes/OneShotFixture.h"
#include "support/AnalyticsLogFolder.h"

namespace {

TEST(OneShotAnalytics, TheWinScreenReportsTheLevelsRateAndClosingTheScreenTheLevelsPlayed) {
    testsupport::AnalyticsLogFolder log;
    OneShotFixture f;
    f.game()->ShowOneShotWin();
    ASSERT_TRUE(f.WaitForResult());
    f.game()->AfterClose();
    int rates = 0, runs = 0;
    for (const auto& line : log.Lines()) {
        if (line.value("key", "") == "OneShotCompleteRate") {
            ++rates;
            EXPECT_EQ(line["values"], (nlohmann::json{{"01", "0%"}}));
        }
        if (line.value("key", "") == "OneShotContinuousLevels") {
            ++runs;
            EXPECT_EQ(line["value"], "1");
        }
    }
    EXPECT_EQ(rates, 1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
