// Sharing the game's link from the options pop-up: a share that goes through puts the link on the
// clipboard and says so, and the first of each day pays the 10-coin gift; a cancelled or failed one
// pays nothing.
#include <gtest/gtest.h>

#include "ads/FBSdk.h"
#include "engine/core/Application.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Log.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceSettings.h"
#include "engine/ui/Text.h"
#include "game/modes/EndlessFixture.h"
#include "game/ui/UIOption.h"
#include "game/ui/UITipGetGift.h"
#include "game/ui/UITipLinkCopied.h"

namespace {

// A run standing on home with the options pop-up open, which is where the Share button is.
struct ShareRun {
    EndlessFixture f{EndlessFixture::StayHome{}};

    ShareRun() {
        EXPECT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
        f.control->ShowOption();
        f.Step(30);
    }
    // Taps Share, then puts away the tips it brought.
    void Share() {
        f.Click(f.control->uiOption.Get(), "Panel/Share");
        f.Step(5);
        // Either handle may be empty, as the gift tip is after the second share of a day. The
        // casts give both pointers one type, which the braced list needs.
        for (UIFloatDialog* tip : {static_cast<UIFloatDialog*>(f.control->uiGetGiftAds.Get()),
                                   static_cast<UIFloatDialog*>(f.control->uiLinkCopied.Get())}) {
            if (tip) tip->Close(false);
        }
        f.Step(2);
    }
};

TEST(Share, OnlyAShareThatGoesThroughCopiesTheLinkSaysSoAndPaysTheGift) {
    engine::Application::headless = true;  // no clipboard: the link goes into the log
    // The paid column also tells whether the share went through (see shared below), so a
    // successful case that pays nothing would need a flag of its own.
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
        // The simulated result is a global setting and is put in place before the run starts. The
        // defaults are restored after the loop so that other tests don't share with "error".
        engine::DeviceSettings::SetCurrent(device);
        // The last text outlives a run, so without this the cancelled case would still read the
        // link copied by the successful one before it.
        engine::Clipboard::SetText("");
        ShareRun run;
        const int before = StoredUser().coins;
        // Capturing starts after the start-up, so the messages found below come from the share
        // itself.
        engine::LogCapture log;
        run.f.Click(run.f.control->uiOption.Get(), "Panel/Share");
        run.f.Step(5);
        const bool shared = c.paid > 0;
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(engine::Clipboard::LastText(), shared ? FBSdk::kDefaultShareUrl : "")
            << "the studio's page when no setting names one, and only when shared";
        EXPECT_EQ(log.Contains(std::string("clipboard (none in this run): ") + FBSdk::kDefaultShareUrl), shared);
        EXPECT_EQ(StoredUser().coins, before + c.paid);
        EXPECT_EQ(run.f.control->uiGetGiftAds.Get() != nullptr, shared) << "the gift tip shows what was paid";
        UITipLinkCopied* copied = run.f.control->uiLinkCopied.Get();
        ASSERT_EQ(copied != nullptr, shared) << "the confirmation only for a share that went through";
        if (copied) {
            EXPECT_TRUE(copied->IsShow());
            const engine::Transform* message = copied->transform()->Find("Panel/Message");
            ASSERT_NE(message, nullptr);
            EXPECT_NE(message->GetComponent<engine::Text>()->text.find("clipboard"), std::string::npos);
        }
        // The day counts as used only by a share that went through; a cancelled or failed one
        // leaves the gift to be earned.
        EXPECT_EQ(FBSdk::Instance()->TodayShareSuccess(), shared);
    }
    engine::DeviceSettings::SetCurrent({});
}

// Follows one store through two days and a restart. With 10 coins a day the balance goes from
// start to start + 10 and ends at start + 20, however many shares are made.
TEST(Share, TheGiftIsPaidForTheFirstShareOfADayOnlyAcrossRuns) {
    engine::Application::headless = true;
    engine::DeviceSettings::SetCurrent({});
    engine::LocalDate::SetToday(engine::LocalDate{2024, 5, 31});
    auto run = std::make_unique<ShareRun>();
    const int start = StoredUser().coins;
    for (int i = 0; i < 5; ++i) run->Share();
    EXPECT_EQ(StoredUser().coins, start + 10) << "five shares in a day pay once";

    // The store survives the restart but the open pop-up does not, so the options are opened again
    // before sharing.
    run->f.Restart();  // a later run of the same day
    run->f.StepUntil([&] { return run->f.HomeShown(); });
    run->f.control->ShowOption();
    run->f.Step(30);
    run->Share();
    EXPECT_EQ(StoredUser().coins, start + 10) << "the day is remembered in the store";

    // The date moves on while the run continues, so this also shows that the day is looked up at
    // each share and not just at start-up.
    engine::LocalDate::SetToday(engine::LocalDate{2024, 6, 1});
    run->Share();
    run->Share();
    EXPECT_EQ(StoredUser().coins, start + 20) << "the next day pays again, once";
    // Releases the pinned date, which would otherwise stay for the tests that follow.
    engine::LocalDate::SetToday(std::nullopt);
}

}  // namespace
