// The start-up of the services in the real game, against the classification service on loopback:
// a newcomer is classified once and the answer holds on later starts; an install that gets ads is
// asked for its consent once, and its ads wait for the answer; a flagged install gets no ad, no
// rating prompt and no consent question; an offline start stores nothing; and the upgrade prompt the
// remote settings ask for.
#include <gtest/gtest.h>

#include "ads/AdAdmob.h"
#include "ads/AdSdk.h"
#include "ads/RateController.h"
#include "ads/WatchDog.h"
#include "engine/core/Application.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/RemoteSettings.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/DataGDPRConfirm.h"
#include "game/modes/AutoPlayer.h"
#include "game/modes/EndlessFixture.h"
#include "game/modes/OneShotAutoPlayer.h"
#include "game/ui/AdsTestKit.h"
#include "game/ui/UICommonMsgDialog.h"
#include "game/ui/UIGDPRConfirmDialog.h"
#include "support/ClassificationService.h"

using engine::PlayerPrefs;
using testsupport::ClassificationService;

namespace {

// From the first frame to home, with the classification's reply in.
void StartUpToHome(EndlessFixture& f) {
    ClassificationService::StepWhileDownloading([&] { f.Step(1); });
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    f.StepSeconds(1);  // home's opening and the pop-ups' animations
}

// Looks for an open pop-up of the given type under the canvas and returns null when there is none.
// The tests use both answers, so a result has to be checked before it is used.
template <class T>
T* Open(EndlessFixture& f) {
    return f.control->canvas->gameObject()->GetComponentInChildren<T>();
}

// Reads the consent as it was saved, so the tests see what the next start will find. If the text
// cannot be read, the test fails and the record's default values are returned.
GDPRConfirm StoredConsent() {
    GDPRConfirm consent;
    EXPECT_TRUE(engine::JsonRecord::FromText(PlayerPrefs::GetString("GDPRConfirm"), consent));
    return consent;
}

// The ad networks the facade built, by the consent each was given.
bool AdMobPersonalised() {
    // The cast is unchecked and relies on the network listed as "admob" being an AdAdmob.
    auto* admob = static_cast<AdAdmob*>(AdSdk::Instance()->Find("admob"));
    EXPECT_NE(admob, nullptr);
    // AdMob takes the extra "npa" as a request for non-personalised ads, so its absence means
    // personalised ones. The null test keeps a missing network a failed check and not a crash.
    return admob && admob->interstitial->RequestExtras().count("npa") == 0;
}

TEST(StartUpServicesTest, AnAllowedNewcomerIsAskedForConsentOnceAndTheAdsWaitForTheAnswer) {
    engine::Application::headless = true;
    for (const char* answer : {"Agree", "Disagree"}) {
        SCOPED_TRACE(answer);
        const bool agree = std::string(answer) == "Agree";
        // The two fields decide the stored type: a hit gives "1"; without a hit, is_teu 1 gives
        // "2" and is_teu 0 gives "3".
        ClassificationService service(R"({"is_hit":0,"is_teu":1})");
        EndlessFixture f{EndlessFixture::StayHome{}};
        StartUpToHome(f);
        EXPECT_EQ(service.Requests(), 1u);
        EXPECT_EQ(PlayerPrefs::GetString("UserType"), "2");
        UIGDPRConfirmDialog* consent = Open<UIGDPRConfirmDialog>(f);
        ASSERT_NE(consent, nullptr) << "an install that gets ads is asked once home is up";
        EXPECT_TRUE(consent->mScrollRect->enabled()) << "the text scrolls once the pop-up is up";
        f.BackKey();
        f.StepSeconds(1);
        EXPECT_NE(Open<UIGDPRConfirmDialog>(f), nullptr) << "the back key leaves the question open";
        // firstShow stays true until a button is pressed, so a player who quits at the question is
        // asked again on the next start.
        EXPECT_TRUE(StoredConsent().firstShow) << "not asked until answered";
        EXPECT_FALSE(AdSdk::Instance()->isInited) << "the networks wait for the answer";

        // The ad set-up is in place before the answer is given, because the answer itself sets the
        // networks going.
        StartAds(f, R"({"admob": {"full": {"latency": 0.1}}})");
        // The loop's word is also the button's name, so each pass presses the button it is named
        // after.
        f.Click(Open<UIGDPRConfirmDialog>(f), std::string("Panel/") + answer);
        f.StepSeconds(2);
        EXPECT_EQ(Open<UIGDPRConfirmDialog>(f), nullptr);
        EXPECT_FALSE(StoredConsent().firstShow);
        EXPECT_EQ(StoredConsent().agree, agree);
        ASSERT_TRUE(AdSdk::Instance()->isInited) << "the answer starts the ads";
        // The networks are built after the answer is stored; built earlier, they would not carry
        // this player's choice.
        EXPECT_EQ(AdMobPersonalised(), agree) << "built with the answer just given";

        // The second start uses the same store and the same service, so a request count still at 1
        // shows that the stored type was used.
        f.Restart();
        StartUpToHome(f);
        EXPECT_EQ(service.Requests(), 1u) << "the stored classification holds";
        EXPECT_EQ(Open<UIGDPRConfirmDialog>(f), nullptr) << "asked once";
        EXPECT_TRUE(AdSdk::Instance()->isInited) << "the stored answer starts the ads at once";
    }
}

TEST(StartUpServicesTest, TheSelfPlayingBotsAgreeToTheConsentQuestionWhereverItComes) {
    engine::Application::headless = true;
    for (const bool oneShot : {false, true}) {
        SCOPED_TRACE(oneShot ? "one-shot, opened on the command line" : "endless, from home");
        ClassificationService service(R"({"is_hit":0,"is_teu":0})");
        EndlessFixture f{EndlessFixture::StayHome{}};
        if (oneShot) {
            // The mode is set before the first frame is stepped, so the start-up already finds it
            // and the bot need not go through home.
            f.control->mOpeningMode = GameMode::rotate;
            f.scene->CreateGameObject("OneShotAutoPlayer")->AddComponent<OneShotAutoPlayer>();
        } else {
            f.scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        }
        ClassificationService::StepWhileDownloading([&] { f.Step(1); });
        // Nothing in this test presses a button; the consent can be settled only by the bot. The
        // limit of 1800 steps leaves it time to reach the question.
        ASSERT_TRUE(f.StepUntil([&] { return !DataGDPRConfirm::Instance()->GetGDPRFirstShow(); }, 1800))
            << "asked and answered";
        EXPECT_TRUE(DataGDPRConfirm::Instance()->GetGDPRAgreeState());
        EXPECT_TRUE(AdSdk::Instance()->isInited);
    }
}

TEST(StartUpServicesTest, AFlaggedNewcomerGetsNoAdNoRatingPromptAndNoConsentQuestion) {
    engine::Application::headless = true;
    ClassificationService service(R"({"is_hit":1,"is_teu":0})");
    EndlessFixture f{EndlessFixture::StayHome{}};
    StartUpToHome(f);
    EXPECT_EQ(PlayerPrefs::GetString("UserType"), "1");
    // The settings ask for the rating prompt, so its absence below comes from the flag and not
    // from a switch that was off.
    StartAds(f, "{}", "rate_pop=1");
    EXPECT_FALSE(AdSdk::Instance()->isInited);
    EXPECT_TRUE(AdSdk::Instance()->adList.empty()) << "no ad network is contacted";
    EXPECT_TRUE(engine::AdNetworks::Of(*f.scene).VisibleUnits().empty());
    EXPECT_FALSE(AdSdk::Instance()->CanWatchVideo());
    EXPECT_FALSE(RateController::Instance()->IsShowRate());
    EXPECT_EQ(RateController::Instance()->saveData.askedRateTime, 0);
    EXPECT_EQ(Open<UIGDPRConfirmDialog>(f), nullptr) << "no ads, nothing to consent to";
    // A question that was not asked is not recorded as answered.
    EXPECT_TRUE(DataGDPRConfirm::Instance()->GetGDPRFirstShow());

    f.Restart();
    StartUpToHome(f);
    EXPECT_EQ(service.Requests(), 1u);
    EXPECT_EQ(Open<UIGDPRConfirmDialog>(f), nullptr);
    EXPECT_FALSE(AdSdk::Instance()->isInited);
}

TEST(StartUpServicesTest, AnAnswerThatComesAfterHomeOpensStillBringsTheConsentPopUp) {
    ClassificationService service(R"({"is_hit":0,"is_teu":0})");
    // The reply is held back by 2500 milliseconds, long enough for home to open first.
    service.SetDelay(2500);
    EndlessFixture f{EndlessFixture::StayHome{}};
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    f.Step(2);
    // This has to hold for the test to mean anything: had the reply already come, the pop-up would
    // follow the ordinary path.
    ASSERT_FALSE(WatchDog::Instance()->isInit) << "the answer is still on its way";
    EXPECT_EQ(Open<UIGDPRConfirmDialog>(f), nullptr);
    // Home is already up, so this call waits for the reply and then for the pop-up's animation.
    StartUpToHome(f);
    EXPECT_NE(Open<UIGDPRConfirmDialog>(f), nullptr);
    EXPECT_FALSE(AdSdk::Instance()->isInited);
    f.Click(Open<UIGDPRConfirmDialog>(f), "Panel/Agree");
    f.StepSeconds(1);
    EXPECT_TRUE(AdSdk::Instance()->isInited);
}

TEST(StartUpServicesTest, AnOfflineFirstStartHasNoAdsStoresNothingAndTheNextStartAsksAgain) {
    ClassificationService service(R"({"is_hit":0,"is_teu":0})");
    // The service is down before the game's first frame, so the first start cannot get an answer.
    service.SetDown(true);
    EndlessFixture f{EndlessFixture::StayHome{}};
    StartUpToHome(f);
    EXPECT_FALSE(AdSdk::Instance()->isInited);
    EXPECT_EQ(PlayerPrefs::GetString("UserType"), "");
    EXPECT_EQ(Open<UIGDPRConfirmDialog>(f), nullptr) << "no consent pop-up while the classification is unknown";

    service.SetDown(false);
    f.Restart();
    StartUpToHome(f);
    // The count is 1 after two starts, since the attempt made while the service was down is not
    // counted.
    EXPECT_EQ(service.Requests(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("UserType"), "3");
    f.Click(Open<UIGDPRConfirmDialog>(f), "Panel/Agree");
    f.StepSeconds(1);
    EXPECT_TRUE(AdSdk::Instance()->isInited);
}

TEST(StartUpServicesTest, TheUpgradePromptOpensTheUnescapedLinkOnConfirmAndCancelOnlyCloses) {
    engine::Application::headless = true;
    // The option text uses ; and = as its own separators, so the link is sent percent-encoded: %3A
    // is a colon, %2F a slash, %3F a question mark and %3D an equals sign.
    const std::string escaped = "https%3A%2F%2Fexample.org%2Fapps%3Fid%3Dorg.brickfall.next";
    const std::string link = "https://example.org/apps?id=org.brickfall.next";
    struct Case {
        int force;
        const char* press;  // the button pressed, or none
        bool opened;
    };
    // Value 2 offers both buttons and 3 offers Confirm without Cancel, while 1 and 0 show no
    // prompt, so those two cases name no button.
    for (const Case& c : {Case{2, "Confirm", true}, Case{2, "Cancel", false}, Case{3, "Confirm", true},
                          Case{1, "", false}, Case{0, "", false}}) {
        SCOPED_TRACE(std::to_string(c.force) + " " + c.press);
        EndlessFixture f{EndlessFixture::StayHome{}};
        engine::RemoteSettings::Options options;
        options.bundled = {{"app_opts", "force_redirect=" + std::to_string(c.force) + ";redirect_url=" + escaped}};
        // The settings are supplied before the first frame, so the start-up finds them when it
        // decides on the prompt.
        engine::RemoteSettings::Of(*f.scene).Start(std::move(options));
        // The last opened link outlives a single case. Opening a different one first keeps the
        // Cancel case from seeing the link an earlier Confirm left behind.
        engine::LinkOpener::Open("https://example.org/before");
        StartUpToHome(f);
        UICommonMsgDialog* prompt = Open<UICommonMsgDialog>(f);
        if (c.force != 2 && c.force != 3) {
            EXPECT_EQ(prompt, nullptr);
            // There is no prompt to press in these cases, so the rest of the pass would work on a
            // null pointer.
            continue;
        }
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->uiTitle->text, "Upgrade");
        EXPECT_EQ(prompt->uiContent->text, "There is a New Version Available. \n Get new Version now!");
        EXPECT_EQ(prompt->uiCancel->gameObject()->activeSelf(), c.force == 2);
        f.Click(prompt, std::string("Panel/Buttons/") + c.press);
        f.StepSeconds(1);
        EXPECT_EQ(Open<UICommonMsgDialog>(f), nullptr) << "either button closes it";
        // Checks both directions at once: after Confirm the last link must be the decoded one, and
        // after Cancel it must not be.
        EXPECT_EQ(engine::LinkOpener::LastOpened() == link, c.opened) << engine::LinkOpener::LastOpened();
        EXPECT_TRUE(f.control->uiHome->IsShow()) << "the player stays in the game";
    }
}

}  // namespace
