// The usage events the screens around the game send, as they land in the analytics log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DataUser.h"
#include "game/modes/EndlessFixture.h"
#include "game/ui/UIOneMoreChance.h"
#include "game/ui/UISkin.h"
#include "game/ui/UISkinItem.h"
#include "game/ui/UITipPayConfirm.h"
#include "game/ui/UITipSkinPayConfirm.h"
#include "support/AnalyticsLogFolder.h"

namespace {

TEST(ShellAnalytics, AnEndlessGameReportsItsStartItsPowerUpItsLossAndTheVideoItCouldNotShow) {
    // Made before the fixture, so the events of the start-up are in the log too.
    testsupport::AnalyticsLogFolder log;
    EndlessFixture f;  // through home into the endless game
    f.StepSeconds(0.6f);
    f.game()->BricksCutRow();
    f.Step(1);
    ASSERT_TRUE(f.control->uiPayConfirm);
    f.Click(f.control->uiPayConfirm.Get(), "Panel/PayConfirm");
    // The game is ended once the payment pop-up has gone, which keeps the purchase ahead of the
    // loss in the log.
    ASSERT_TRUE(f.StepUntil([&] { return !f.control->uiPayConfirm; }, 120));
    f.game()->GameOver(3);
    ASSERT_TRUE(f.StepUntil([&] { return static_cast<bool>(f.control->uiOneMoreChance); }, 120));
    f.StepSeconds(1.0f);
    f.Click(f.control->uiOneMoreChance.Get(), "Panel/WatchVideo");  // no video can be shown
    f.Step(1);
    // Comparing the whole list makes an extra, missing or reordered event fail. Spelling counts as
    // well: the last value is a lower-case false, the one before it a capitalised False. The
    // single press on the video button accounts for both.
    EXPECT_EQ(log.Events(),
              (std::vector<std::string>{"GameModePlayTimes=PlayEndless", "EndlessGameBricksCutRow=True", "GameOver=3",
                                        "UmengClickToWatchVideo=False", "PlayOneMoreChanceWatchVideo=false"}));
}

TEST(ShellAnalytics, ASkinBoughtWithCoinsIsReportedByItsNumber) {
    testsupport::AnalyticsLogFolder log;
    EndlessFixture f{EndlessFixture::StayHome{}};
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    DataUser::Instance()->AddCoins(30);
    f.Click(f.control->uiHome, "Content/ShowSkin");
    ASSERT_TRUE(f.StepUntil([&] { return f.control->uiSkin->IsShow() && !f.control->uiHome->IsShow(); }, 180));
    f.StepSeconds(1);
    // Items count from 0 in the list and from 1 in the report: at(2) is reported as skin 3.
    f.Click(f.control->uiSkin->mSkinItemList.at(2), "Content/Lock");
    f.Step(1);
    ASSERT_TRUE(f.control->uiSkinPayConfirm);
    f.Click(f.control->uiSkinPayConfirm.Get(), "Panel/BuyBtn");
    f.StepSeconds(1);
    // The list holds this one event, so opening the skin screen must not report anything itself.
    EXPECT_EQ(log.Events(), std::vector<std::string>{"BallSkinUnlocked=3"});
}

}  // namespace
