// The game going to the background and back as the desktop shows it: the window minimised and then
// restored. Every part that listens hears it: the ad facade hides its banner and notes the time, and
// on the return brings the banner back and, after long enough away, shows the resume ad; the
// analytics back-ends are told of the pause and the resume.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "ads/AdSdk.h"
#include "engine/input/ApplicationPause.h"
#include "engine/input/EventPump.h"
#include "game/ui/AdsTestKit.h"
#include "support/AnalyticsLogFolder.h"
#include "support/WindowEvents.h"

namespace {

void SendWindowEvent(SDL_WindowEventID id) { ASSERT_TRUE(testsupport::SendWindowEvent(id)) << SDL_GetError(); }

std::size_t VisibleBanners(EndlessFixture& f) {
    std::size_t banners = 0;
    for (const engine::AdUnit* unit : engine::AdNetworks::Of(*f.scene).VisibleUnits()) {
        if (unit->Format() == engine::AdFormat::Banner) ++banners;
    }
    return banners;
}

// The umeng back-end's pause and resume calls, in order.
std::vector<std::string> PauseCalls(const testsupport::AnalyticsLogFolder& log) {
    std::vector<std::string> calls;
    for (const auto& line : log.Lines()) {
        if (line["backend"] == "umeng" && (line["call"] == "onPause" || line["call"] == "onResume")) {
            calls.push_back(line["call"].get<std::string>());
        }
    }
    return calls;
}

struct BackgroundTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(BackgroundTest, MinimisingHidesTheBannerAndRestoringBringsItBackWithTheResumeAdAfterLongAway) {
    testsupport::AnalyticsLogFolder log;
    EndlessFixture f;
    RestartWithAdsAllowed(f);
    // The program's own watch of the window on the game's scene.
    f.scene->AddSystem<engine::ApplicationPause>(*f.scene, *f.scene->GetSystem<engine::EventPump>());
    StartAds(f, "{}", "resume_ad=2");
    AdSdk* sdk = AdSdk::Instance();
    sdk->ShowBanner();
    f.StepSeconds(1);
    ASSERT_EQ(VisibleBanners(f), 1u);
    const std::vector<std::string> before = PauseCalls(log);

    // Away for a moment: the banner goes and comes back, no ad.
    const double start = sdk->pauseDT;
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    f.Step(1);
    EXPECT_EQ(VisibleBanners(f), 0u) << "the banner is hidden in the background";
    EXPECT_GT(sdk->pauseDT, start) << "the time of the move to the background";
    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    f.Step(3);
    EXPECT_EQ(VisibleBanners(f), 1u) << "the banner is back";
    EXPECT_EQ(engine::AdNetworks::Of(*f.scene).Showing(), nullptr) << "back at once: no resume ad";

    // Away for fifteen minutes (the resume ad wants ten): the rewarded video plays on the return.
    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    f.Step(1);
    sdk->pauseDT -= 15 * 60;
    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    f.Step(3);
    const engine::AdNetworks::Shown* shown = engine::AdNetworks::Of(*f.scene).Showing();
    ASSERT_NE(shown, nullptr) << "the resume ad";
    EXPECT_EQ(shown->unit->Format(), engine::AdFormat::RewardedVideo);

    std::vector<std::string> calls = PauseCalls(log);
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before.size()));
    EXPECT_EQ(calls, (std::vector<std::string>{"onPause", "onResume", "onPause", "onResume"}));
}

}  // namespace
