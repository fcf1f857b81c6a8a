// What a one-shot level leaves in the analytics log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/DataUser.h"
#include "game/modes/OneShotFixture.h"
#include "game/ui/UITipPayConfirm.h"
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
            // No ball is fired, so nothing breaks and the rate is 0%; a fresh store starts at
            // level index 0, whose key is padded to "01".
            EXPECT_EQ(line["values"], (nlohmann::json{{"01", "0%"}}));
        }
        if (line.value("key", "") == "OneShotContinuousLevels") {
            ++runs;
            EXPECT_EQ(line["value"], "1");
        }
    }
    // The value checks in the loop run only on matching records, so these counts are what fail the
    // test when a report is absent or written twice.
    EXPECT_EQ(rates, 1);
    EXPECT_EQ(runs, 1);
}

TEST(OneShotAnalytics, APowerUpBoughtInALevelTakesItsPriceAndIsReported) {
    testsupport::AnalyticsLogFolder log;
    OneShotFixture f;
    f.StepSeconds(1.0f);  // the entry move
    const int coins = DataUser::Instance()->GetDataUser().coins;
    ASSERT_GE(coins, UIGameOneShot::kBricksCutRowPrice);
    f.game()->BricksCutRow();
    f.Step(1);
    // Asking for the power-up opens a confirmation first; a fatal assertion stops here before the
    // next line would dereference a missing pop-up.
    ASSERT_TRUE(f.control->uiPayConfirm);
    f.control->uiPayConfirm->PayConfirm();
    f.StepSeconds(1.0f);
    EXPECT_EQ(DataUser::Instance()->GetDataUser().coins, coins - UIGameOneShot::kBricksCutRowPrice);
    const std::vector<std::string> events = log.Events();
    // Matches the whole event text, so a second report of the same purchase fails too.
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelGameBricksCutRow="), 1);
}

}  // namespace
