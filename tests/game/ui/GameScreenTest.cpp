// What the shell does to the game being played is the same in every mode: leaving any game through
// the pause pop-up goes to the mode's exit screen with the smart interstitial after it (the board left
// behind is cleared quietly), the pause pop-up's rows stand evenly spaced whether it offers home or
// not, and a coin balance changed from a pop-up shows on every mode's screen.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LocalDate.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/OneShotFixture.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGame.h"
#include "game/modes/UIGameChallenge.h"
#include "game/modes/UIGameOneShot.h"
#include "game/ui/AdsTestKit.h"
#include "game/ui/UIHome.h"
#include "game/ui/UIPause.h"
#include "game/ui/UITipGetGift.h"
#include "game/ui/UITipGuide.h"
#include "game/ui/UITipPayConfirm.h"

namespace {

struct FixedToday {
    explicit FixedToday(engine::LocalDate today) { engine::LocalDate::SetToday(today); }
    ~FixedToday() { engine::LocalDate::SetToday(std::nullopt); }
};

bool AdShowing(EndlessFixture& f) { return engine::AdNetworks::Of(*f.scene).Showing() != nullptr; }

// From home into a mode's game as a player gets there; the game screen once it is up.
using EnterMode = std::function<UIDialog*(EndlessFixture&)>;

UIDialog* EnterGame(EndlessFixture& f, const char* homeButton, UIDialog* game) {
    f.Click(f.control->uiHome, homeButton);
    EXPECT_TRUE(f.StepUntil([&] { return game->IsShow(); }));
    return game;
}

TEST(GameScreenTest, LeavingAnyGameThroughThePauseGoesToItsExitScreenAndShowsTheSmartInterstitial) {
    FixedToday today{{2019, 3, 15}};
    struct Case {
        const char* mode;
        EnterMode enter;
        std::function<UIDialog*(UIControl&)> exit;
        const char* button;
    };
    const Case cases[] = {
        {"endless", [](EndlessFixture& f) { return EnterGame(f, "Content/ShowGame", f.control->uiGame); },
         [](UIControl& c) { return c.uiHome; }, "Panel/Buttons/Quit"},
        {"endless, board kept", [](EndlessFixture& f) { return EnterGame(f, "Content/ShowGame", f.control->uiGame); },
         [](UIControl& c) { return c.uiHome; }, "Panel/Buttons/BackHome"},
        {"one-shot",
         [](EndlessFixture& f) { return EnterGame(f, "Content/ShowGameOneShot", f.control->uiGameOneshot); },
         [](UIControl& c) { return c.uiHome; }, "Panel/Buttons/Quit"},
        {"daily",
         [](EndlessFixture& f) {
             EnterGame(f, "Content/ShowDailyChallenge", f.control->uiDailyChallenge);
             f.Click(f.control->uiDailyChallenge, "Content/PlayButton");
             EXPECT_TRUE(f.StepUntil([&] { return f.control->uiGameChallenge->IsShow(); }));
             return static_cast<UIDialog*>(f.control->uiGameChallenge);
         },
         [](UIControl& c) { return c.uiDailyChallenge; }, "Panel/Buttons/Quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EndlessFixture f{EndlessFixture::StayHome{}};
        RestartWithAdsAllowed(f);
        StartAds(f, "{}");
        ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
        UIDialog* game = c.enter(f);
        if (UITipGuide* guide = f.control->uiGuide.Get()) guide->Close(false);
        f.StepSeconds(0.6f);
        f.BackKey();
        ASSERT_TRUE(f.control->uiPause) << "the back key pauses the game";
        ASSERT_FALSE(AdShowing(f));

        engine::LogCapture log;
        f.Click(f.control->uiPause.Get(), c.button);
        UIDialog* exit = c.exit(*f.control);
        ASSERT_TRUE(f.StepUntil([&] { return exit->IsShow() && !game->IsShow(); }, 180));
        EXPECT_TRUE(f.StepUntil([&] { return AdShowing(f); }, 60)) << "the smart interstitial follows the jump";
        EXPECT_EQ(log.Count("Coroutine couldn't be started"), 0) << "the board left is cleared without a routine";
    }
}

// The object named `name` anywhere under t.
engine::Transform* FindBelow(engine::Transform* t, const std::string& name) {
    for (engine::Transform* child : t->children()) {
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

// The top and bottom of an object on the canvas.
struct Span {
    float top, bottom;
};
Span SpanOf(const engine::Transform* t) {
    engine::Vector2 corners[4];
    t->GetWorldCorners(corners);
    return {corners[2].y, corners[0].y};
}

// Without its home button (the one-shot game) the pause pop-up closes its rows up: its buttons stand
// as evenly spaced as the endless game's four, and the switches follow them as closely.
TEST(GameScreenTest, ThePausePopUpsButtonsStandEvenlySpacedWithOrWithoutTheHomeButton) {
    struct Case {
        const char* mode;
        const char* homeButton;
        std::function<UIDialog*(UIControl&)> game;
        std::size_t buttons;
    };
    const Case cases[] = {
        {"endless", "Content/ShowGame", [](UIControl& c) { return c.uiGame; }, 4},
        {"one-shot", "Content/ShowGameOneShot", [](UIControl& c) { return c.uiGameOneshot; }, 3},
    };
    std::vector<float> switchesGap;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EndlessFixture f{EndlessFixture::StayHome{}};
        ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
        EnterGame(f, c.homeButton, c.game(*f.control));
        if (UITipGuide* guide = f.control->uiGuide.Get()) guide->Close(false);
        f.StepSeconds(0.6f);
        f.BackKey();
        ASSERT_TRUE(f.control->uiPause);
        f.StepSeconds(1);
        engine::Transform* pause = f.control->uiPause->transform();
        std::vector<Span> shown;
        for (const char* name : {"Resume", "BackHome", "Quit", "HowToPlay"}) {
            engine::Transform* button = FindBelow(pause, name);
            ASSERT_NE(button, nullptr) << name;
            if (button->gameObject()->activeInHierarchy()) shown.push_back(SpanOf(button));
        }
        ASSERT_EQ(shown.size(), c.buttons);
        for (std::size_t i = 2; i < shown.size(); ++i)
            EXPECT_NEAR(shown[i - 1].bottom - shown[i].top, shown[0].bottom - shown[1].top, 0.01f) << "gap " << i;
        engine::Transform* sound = FindBelow(pause, "ToggleSoundRow");
        ASSERT_NE(sound, nullptr);
        switchesGap.push_back(shown.back().bottom - SpanOf(sound).top);
    }
    EXPECT_NEAR(switchesGap[1], switchesGap[0], 0.01f);
}

TEST(GameScreenTest, TheGiftPaidDuringAOneShotLevelShowsOnEveryModesScreen) {
    OneShotFixture f;
    DataUser* user = DataUser::Instance();
    user->ReduceCoins(user->GetDataUser().coins);
    user->AddCoins(20);
    f.game()->UpdateDataState();

    // A power-up bought in the level, then the gift video.
    f.game()->BricksCutRow();
    f.Step(1);
    ASSERT_TRUE(f.control->uiPayConfirm);
    f.control->uiPayConfirm->PayConfirm();
    f.Step(60);
    ASSERT_EQ(user->GetDataUser().coins, 10);
    EXPECT_EQ(f.game()->mCoin->text, "10");
    f.control->ShowAdsGetGift();
    UITipGetGift* gift = f.control->uiGetGiftAds.Get();
    ASSERT_NE(gift, nullptr);
    gift->OKBtn();
    f.Step(60);

    ASSERT_EQ(user->GetDataUser().coins, 20);
    const std::pair<const char*, engine::Text*> shown[] = {{"one-shot", f.game()->mCoin},
                                                           {"endless", f.control->uiGame->mCoin},
                                                           {"daily", f.control->uiGameChallenge->mCoin},
                                                           {"calendar", f.control->uiDailyChallenge->mCoin}};
    for (const auto& [screen, coins] : shown) EXPECT_EQ(coins->text, "20") << screen;
}

}  // namespace
