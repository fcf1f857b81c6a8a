// Sharing the game's link from the options pop-up: a share that goes through pays the 10-coin gift
// once; a cancelled or failed one pays nothing.
#include <gtest/gtest.h>

#include "ads/FBSdk.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/LinkOpener.h"
#include "game/modes/EndlessFixture.h"
#include "game/ui/UIOption.h"
#include "game/ui/UITipGetGift.h"

namespace {

// Runs the same press once per outcome, with a newly built game each time, and derives the coins,
// the gift tip and the share record from whether that outcome pays.
TEST(Share, OnlyAShareThatGoesThroughPaysTheGiftAndItPaysItOnce) {
    engine::Application::headless = true;  // the link opener starts nothing in a test
    const struct {
        const char* result;
        int paid;
        const char* logged;
    } cases[] = {
        {"success", 10, "FB.ShareLink success!"},
        {"cancel", 0, "FB.ShareLink result.Cancelled: True"},
        {"error", 0, "ShareOnError msg = ShareLink error!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        engine::DeviceSettings device;
        device.shareResult = c.result;
        // The outcome is set before the fixture is built, so the game starts under it.
        engine::DeviceSettings::SetCurrent(device);
        EndlessFixture f(EndlessFixture::StayHome{});
        ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
        f.control->ShowOption();
        f.Step(30);
        UIOption* options = f.control->uiOption.Get();
        ASSERT_NE(options, nullptr);
        // Read after home has opened, so that the difference below is due to the share alone: 10
        // more means one gift, and 20 would mean two.
        const int before = StoredUser().coins;
        // Capturing starts right before the press, which keeps start-up messages out of the check.
        engine::LogCapture log;
        f.Click(options, "Panel/Share");
        f.Step(5);
        EXPECT_EQ(engine::LinkOpener::LastOpened(), FBSdk::kDefaultShareUrl)
            << "the studio's page when no setting names one";
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(StoredUser().coins, before + c.paid);
        EXPECT_EQ(f.control->uiGetGiftAds.Get() != nullptr, c.paid > 0) << "the gift tip shows what was paid";
        EXPECT_EQ(FBSdk::Instance()->TodayShareSuccess(), c.paid > 0);
    }
    // The current settings are static and would outlive this test, so the defaults go back for the
    // tests that follow.
    engine::DeviceSettings::SetCurrent({});
}

}  // namespace
