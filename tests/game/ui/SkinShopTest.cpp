// The skins shop as a player meets it, on the real scene: opened from home, a skin bought with enough
// and with too few coins, an owned skin put in use, a video skin while videos are not available,
// the list opened at the skin in use with the rows out of view hidden, the way back home, and the
// ball the game draws afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/EndlessFixture.h"
#include "game/playfield/NewBall.h"
#include "game/ui/AdsTestKit.h"
#include "game/ui/SkinTable.h"
#include "game/ui/UIScrollRectController.h"
#include "game/ui/UISkin.h"
#include "game/ui/UISkinItem.h"
#include "game/ui/UITipNoStars.h"
#include "game/ui/UITipSkinPayConfirm.h"
#include "game/ui/UITipVideoOpen.h"
#include "game/ui/UITipVideoUnavailable.h"

using engine::PlayerPrefs;

namespace {

// Reads the skin states back from the saved text and not from the shop's objects, so a purchase
// that shows on screen but was not saved makes a test fail. The text must already be there:
// parsing malformed text throws.
std::vector<int> StoredThemes() {
    return nlohmann::json::parse(PlayerPrefs::GetString("DataThemeName")).get<std::vector<int>>();
}

// Builds a whole state list from the few skins that matter. A skin left out stays 0 (locked), 1 is
// owned and 2 is in use, so Themes({{0, 1}, {2, 2}}) gives 1, 0, 2, 0 and so on. Ids are not
// range-checked and must be below the table's size.
std::vector<int> Themes(std::initializer_list<std::pair<int, int>> states) {
    std::vector<int> themes(kSkinTable.size(), 0);
    for (auto [id, state] : states) themes[static_cast<std::size_t>(id)] = state;
    return themes;
}

// A store with these coins and skin states, and the game started again on home.
void StartWith(EndlessFixture& f, int coins, const std::vector<int>& themes) {
    DataUserSave user;
    user.coins = coins;
    PlayerPrefs::SetString("DataUserSave", engine::JsonRecord::ToText(user));
    PlayerPrefs::SetString("DataThemeName", nlohmann::json(themes).dump());
    // Both records have to be written before the restart, since the game that starts again is what
    // reads them.
    PlayerPrefs::Save();
    f.Restart();
    // A failed ASSERT leaves this helper and not the test that called it, so the caller's next
    // lines still run.
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
}

// Waits for the shop to be shown and home to be hidden, as a click on an item while the two
// screens change over would depend on timing. EXPECT is used because ASSERT does not compile in a
// function that returns a value.
UISkin* OpenShop(EndlessFixture& f) {
    EXPECT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    f.Click(f.control->uiHome, "Content/ShowSkin");
    EXPECT_TRUE(f.StepUntil([&] { return f.control->uiSkin->IsShow() && !f.control->uiHome->IsShow(); }, 180));
    f.StepSeconds(1);  // the shop's opening
    return f.control->uiSkin;
}

// What an item shows: "in use", "owned", "video" or its price tag.
std::string Look(const UISkinItem* item) {
    const bool open = item->mOpen->activeSelf(), selected = item->mSelected->activeSelf(),
               lock = item->mLock->activeSelf();
    // Each flag adds 0 or 1, so two looks at once give 2 and an item with no look gives 0.
    EXPECT_EQ(open + selected + lock, 1) << "skin " << item->mId << " shows exactly one look";
    if (selected) return "in use";
    if (open) return "owned";
    // Reached for locked skins alone. The price tag and the video tag exclude each other, so equal
    // flags mean both or neither is shown.
    EXPECT_NE(item->mPriceItem->activeSelf(), item->mVideoItem->activeSelf()) << "skin " << item->mId;
    return item->mVideoItem->activeSelf() ? "video" : item->mPriceText->text;
}

// An item's place in the list is its skin id. The bounds-checked access throws for an id the shop
// has no item for.
UISkinItem* Item(EndlessFixture& f, int id) {
    return f.control->uiSkin->mSkinItemList.at(static_cast<std::size_t>(id));
}

// The ball the endless launcher shows, and the balls of a volley, carry the skin in use.
void ExpectEndlessBallsWear(EndlessFixture& f, int id) {
    // Starts from the open shop with no pop-up left over it, then goes through home, because
    // endless mode is entered from there.
    f.Click(f.control->uiSkin, "Content/Back");
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }, 180));
    f.EnterEndless();
    // The game's own sprite list, indexed by skin id, gives the expected picture. Comparing
    // pointers shows that the ball uses that very sprite.
    engine::Sprite* skin = f.control->mSkins.at(static_cast<std::size_t>(id));
    EXPECT_EQ(f.player()->mBallFace->sprite, skin) << "the launcher's ball";
    f.StepSeconds(0.6f);
    f.Drag(70);
    // The loop below looks at the balls in flight at this moment; it does not wait for the rest of
    // the volley.
    ASSERT_TRUE(f.StepUntil([&] { return !f.player()->mShootedBalls.empty(); }, 60)) << "the volley flies";
    int flying = 0;
    for (NewBall* ball : f.player()->mShootedBalls) {
        ++flying;
        EXPECT_EQ(ball->mFace->sprite, skin) << "a ball of the volley";
    }
    EXPECT_GT(flying, 0);
}

TEST(SkinShopTest, AFreshStoreShowsTheFirstSkinInUseAndTheOthersLockedWithTheirPriceOrVideoTag) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    // Nothing is stored beforehand, so the 30 coins and the first skin in use are what the game
    // itself gives a newcomer.
    UISkin* shop = OpenShop(f);
    ASSERT_EQ(shop->mSkinItemList.size(), kSkinTable.size());
    EXPECT_EQ(shop->mCoin->text, "30");
    for (std::size_t id = 0; id < 6; ++id) {  // the rows in view
        // Skin 0 is tested first because it is in use whatever its price. For the others a price
        // of 0 in the table marks a video skin, and any other price is the text on the tag.
        const std::string expected = id == 0                     ? "in use"
                                     : kSkinTable[id].price == 0 ? "video"
                                                                 : std::to_string(kSkinTable[id].price);
        EXPECT_EQ(Look(shop->mSkinItemList[id]), expected) << "skin " << id;
    }
    // These two are written out as fixed values, because the loop takes its expectations from the
    // table and would follow a wrong entry there.
    EXPECT_EQ(Look(Item(f, 1)), "video");
    EXPECT_EQ(Look(Item(f, 2)), "30");
    EXPECT_EQ(Item(f, 15)->mPrices[15].first, "Beach   Ball");
}

TEST(SkinShopTest, BuyingASkinTakesItsPriceAndPutsItInUseOrOpensTheNotEnoughTip) {
    struct Case {
        int coins;
        bool bought;
    };
    // The two amounts sit on either side of the price of 30: exactly 30 is enough and leaves 0,
    // while 29 is one short.
    for (const Case c : {Case{30, true}, Case{29, false}}) {
        SCOPED_TRACE(c.coins);
        EndlessFixture f{EndlessFixture::StayHome{}};
        StartWith(f, c.coins, Themes({{0, 2}}));
        UISkin* shop = OpenShop(f);
        f.Click(Item(f, 2), "Content/Lock");
        f.Step(1);
        // The raw pointer is good only while the pop-up is open. After the buy button is pressed
        // the checks go through the control's own handle, which turns false once the pop-up has
        // closed.
        UITipSkinPayConfirm* pay = f.control->uiSkinPayConfirm.Get();
        ASSERT_TRUE(pay);
        // The title is the table's name in capitals, with its three spaces kept.
        EXPECT_EQ(pay->Title->text, "ORANGE   BALL");
        EXPECT_EQ(pay->mPriceText->text, "30");
        EXPECT_TRUE(pay->mBuyBtn->activeSelf());
        EXPECT_FALSE(pay->mWatchVideoBtn->activeSelf());
        EXPECT_EQ(pay->mBallImage->sprite, f.control->mSkins[2]);
        f.Click(pay, "Panel/BuyBtn");
        f.StepSeconds(1);
        if (c.bought) {
            EXPECT_FALSE(f.control->uiSkinPayConfirm) << "the pop-up closed";
            EXPECT_EQ(StoredUser().coins, 0);
            EXPECT_EQ(shop->mCoin->text, "0");
            EXPECT_EQ(f.game()->mCoin->text, "0") << "the game's coin label too";
            // One purchase changes two entries: the new skin goes from 0 to 2 and the old one
            // drops from 2 to 1, so it stays owned.
            EXPECT_EQ(StoredThemes(), Themes({{0, 1}, {2, 2}}));
            EXPECT_EQ(Look(Item(f, 2)), "in use");
            EXPECT_EQ(Look(Item(f, 0)), "owned");
        } else {
            EXPECT_TRUE(f.control->uiNoStars) << "the not-enough tip";
            EXPECT_TRUE(f.control->uiSkinPayConfirm) << "the pop-up stays";
            EXPECT_EQ(StoredUser().coins, 29);
            EXPECT_EQ(StoredThemes(), Themes({{0, 2}}));
            EXPECT_EQ(Look(Item(f, 2)), "30");
            // A refused purchase leaves two pop-ups over the shop. Both are closed here because
            // the check that follows goes back home through the shop's own button.
            f.control->uiNoStars->Close(false);
            f.control->uiSkinPayConfirm->Close(false);
            f.Step(2);
        }
        const std::vector<int> stored = StoredThemes();
        // Whether the purchase went through or not, exactly one skin may be in use.
        EXPECT_EQ(std::count(stored.begin(), stored.end(), 2), 1);
        ExpectEndlessBallsWear(f, c.bought ? 2 : 0);
    }
}

TEST(SkinShopTest, TappingAnOwnedSkinPutsItInUseAndTheOneInUseStaysSo) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    // With no coins at all, a switch that charged for an owned skin could not succeed.
    StartWith(f, 0, Themes({{0, 2}, {5, 1}}));
    OpenShop(f);
    EXPECT_EQ(Look(Item(f, 5)), "owned");
    // The selected look has no button component, so a tap there has nothing to trigger and the
    // skin cannot be switched off.
    EXPECT_FALSE(Item(f, 0)->mSelected->GetComponent<engine::Button>()) << "the skin in use takes no tap";
    f.Click(Item(f, 5), "Content/Open");
    f.Step(1);
    EXPECT_EQ(StoredThemes(), Themes({{0, 1}, {5, 2}}));
    EXPECT_EQ(Look(Item(f, 5)), "in use");
    EXPECT_EQ(Look(Item(f, 0)), "owned");
    // The shop also remembers the item in use, and this has to move together with the stored
    // states.
    EXPECT_EQ(f.control->uiSkin->mSelectedItem, Item(f, 5));
    f.Click(Item(f, 0), "Content/Open");
    f.Step(1);
    EXPECT_EQ(StoredThemes(), Themes({{0, 2}, {5, 1}})) << "and back";
    // The third tap ends on skin 5 and not on the starting skin 0, so the ball check can tell a
    // switched skin from the default one.
    f.Click(Item(f, 5), "Content/Open");
    f.Step(1);
    ExpectEndlessBallsWear(f, 5);
}

// In use, owned or locked, a skin's ball is drawn at one size in its slot.
TEST(SkinShopTest, TheBallInUseIsDrawnAsLargeAsTheOwnedAndLockedOnes) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    // Skins 0, 1 and 2 are now owned, in use and locked, which puts the three looks side by side.
    StartWith(f, 0, Themes({{0, 1}, {1, 2}}));
    OpenShop(f);
    // Corners 0 and 2 are opposite each other, so their difference in x is the width. World
    // corners include the scale of the parents, which the image's own size would leave out.
    const auto drawnWidth = [](const engine::Image* ball) {
        engine::Vector2 corners[4];
        ball->transform()->GetWorldCorners(corners);
        return corners[2].x - corners[0].x;
    };
    ASSERT_EQ(Look(Item(f, 1)), "in use");
    const float owned = drawnWidth(Item(f, 0)->mOpenImgs);
    // Without this, three images of zero width would count as equal.
    EXPECT_GT(owned, 0);
    EXPECT_NEAR(drawnWidth(Item(f, 1)->mSelectedImgs), owned, 0.01f);
    EXPECT_NEAR(drawnWidth(Item(f, 2)->mLockedImgs), owned, 0.01f);
}

TEST(SkinShopTest, AVideoSkinSaysVideosAreUnavailableAndStaysLocked) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    // No ads are started in this test, which is what makes the video unavailable.
    OpenShop(f);
    f.Click(Item(f, 1), "Content/Lock");
    f.Step(1);
    UITipSkinPayConfirm* pay = f.control->uiSkinPayConfirm.Get();
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->Title->text, "PINK   BALL");
    // For a video skin the watch button takes the place of the buy button, the reverse of a skin
    // with a price.
    EXPECT_FALSE(pay->mBuyBtn->activeSelf());
    EXPECT_TRUE(pay->mWatchVideoBtn->activeSelf());
    f.Click(pay, "Panel/WatchVideoBtn");
    f.StepSeconds(1);
    // Unlike a purchase with too few coins, this closes the payment pop-up and shows the other tip
    // in its place.
    EXPECT_FALSE(f.control->uiSkinPayConfirm);
    EXPECT_TRUE(f.control->uiVideoUnavailable);
    EXPECT_EQ(Look(Item(f, 1)), "video");
    EXPECT_EQ(StoredThemes(), Themes({{0, 2}}));
    EXPECT_EQ(StoredUser().coins, 30);
}

TEST(SkinShopTest, AVideoSkinIsUnlockedOnlyByAVideoWatchedToItsEnd) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    RestartWithAdsAllowed(f);
    // The ad's video lasts 1 second. Ads have to be allowed and started before the shop is used,
    // or the watch button would lead to the unavailable tip.
    StartAds(f, R"({"admob": {"video": {"duration": 1}}})");
    OpenShop(f);
    // 0.5 seconds stops before the video's end and 1.1 goes past it. The short watch comes first
    // because the full one unlocks the skin, and there would be no lock left to click.
    for (float watched : {0.5f, 1.1f}) {
        SCOPED_TRACE(watched);
        f.Click(Item(f, 1), "Content/Lock");
        f.Step(1);
        ASSERT_TRUE(f.control->uiSkinPayConfirm);
        f.Click(f.control->uiSkinPayConfirm.Get(), "Panel/WatchVideoBtn");
        // The video starts once the payment pop-up has closed.
        f.StepUntil([&] { return engine::AdNetworks::Of(*f.scene).Showing() != nullptr; }, 60);
        WatchAd(f, watched);
        // The tip is closed if it is there; a watch that was cut short need not open one.
        if (UITipVideoOpen* tip = f.control->uiVideoOpen.Get()) tip->Close(false);
        f.StepSeconds(1.2f);  // the video reloads
        EXPECT_EQ(Look(Item(f, 1)), watched > 1 ? "in use" : "video");
    }
    EXPECT_FALSE(f.control->uiVideoUnavailable);
    EXPECT_EQ(Look(Item(f, 1)), "in use");
    EXPECT_EQ(StoredThemes(), Themes({{0, 1}, {1, 2}}));
    // The video pays for the skin, so the coins stay as they were.
    EXPECT_EQ(StoredUser().coins, 30);
}

TEST(SkinShopTest, TheListOpensAtTheSkinInUseWithTwoRowsAboveAndHidesTheRowsOutOfView) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    // The list has three skins to a row, so skin 17 is in row 17 / 3 = 5, counted from 0.
    StartWith(f, 0, Themes({{0, 1}, {17, 2}}));
    UISkin* shop = OpenShop(f);
    engine::Transform* page = shop->mScrollController->GetPages()[0];
    // The distance from one row to the next is an item's height plus the gap below it.
    const float pitch =
        shop->mScrollController->verticalItemHeight + shop->mScrollController->verticalitemHeightSpacing;
    // Two rows stay above the skin in use, so the page is moved up by 5 - 2 = 3 rows.
    EXPECT_EQ(page->anchoredPosition().y, 3 * pitch) << "row 5 with rows 3 and 4 above it";
    EXPECT_EQ(Look(Item(f, 17)), "in use");
    const auto expectShownInView = [&](const char* when) {
        const float view = shop->mScrollController->viewPortY, top = page->anchoredPosition().y;
        for (UISkinItem* item : shop->mSkinItemList) {
            const engine::Transform* t = item->transform();
            // The anchored y is the item's centre and grows more negative further down. With y =
            // -100 and a height of 160, the top edge lies -(-100 + 80) = 20 below the top of the
            // page.
            const float itemTop = -(t->anchoredPosition().y + t->size().y * 0.5f);
            // An item counts as in view when part of it overlaps the window. One that merely
            // touches the edge is out, because both comparisons are strict.
            const bool inView = itemTop < top + view && itemTop + t->size().y > top;
            EXPECT_EQ(item->mContent->activeSelf(), inView) << when << ": skin " << item->mId;
        }
    };
    expectShownInView("opened");
    // Skin 9 opens row 3 and skin 14 closes row 4, the two rows above the one in use.
    EXPECT_TRUE(Item(f, 9)->mContent->activeSelf() && Item(f, 14)->mContent->activeSelf());
    EXPECT_FALSE(Item(f, 0)->mContent->activeSelf()) << "the first row is out of view";

    // Moving back to the top checks the other direction too: rows that were hidden have to be
    // shown again, and row 5 hidden.
    shop->mScrollController->LocateTargetVerticalItem(0, 0, true, false);
    f.Step(6);
    EXPECT_EQ(page->anchoredPosition().y, 0);
    expectShownInView("moved to the top");
}

TEST(SkinShopTest, TheShopButtonClosesHomeAtOnceWithoutItsClosingFade) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    ASSERT_TRUE(f.StepUntil([&] { return f.HomeShown(); }));
    f.StepSeconds(1);  // home's opening
    auto* fade = f.control->uiHome->transform()->Find("Content")->gameObject()->GetComponent<engine::CanvasGroup>();
    // Home must have finished opening first; an alpha still on its way up would make the last
    // check meaningless.
    ASSERT_EQ(fade->alpha, 1.f);
    f.Click(f.control->uiHome, "Content/ShowSkin");
    f.Step(1);
    EXPECT_FALSE(f.control->uiHome->IsShow()) << "home is gone on the next frame";
    EXPECT_TRUE(f.control->uiSkin->IsShow());
    EXPECT_EQ(fade->alpha, 1.f) << "home did not fade out";
}

TEST(SkinShopTest, LeavingTheShopShowsHomeAtOnceWithoutItsOpening) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    OpenShop(f);
    f.Click(f.control->uiSkin, "Content/Back");
    // The wait ends on the first step that shows home, so an opening fade would be caught here
    // with its alpha still below 1.
    ASSERT_TRUE(f.StepUntil([&] { return f.control->uiHome->IsShow(); }, 180));
    EXPECT_FALSE(f.control->uiSkin->IsShow());
    auto* fade = f.control->uiHome->transform()->Find("Content")->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(fade->alpha, 1.f) << "home is seen in full on the frame it shows";
}

// Screen pixels, origin bottom-left, at 720 x 1280 (one canvas unit, one pixel).
void Tap(EndlessFixture& f, engine::Vector2 at) {
    engine::ScriptedInput::Press(at);
    // The frame between press and release lets the input see the finger down before it goes up.
    engine::ScriptedInput::NextFrame();
    engine::ScriptedInput::Release();
    f.Step(3);
}

TEST(SkinShopTest, AFingerAndTheWheelScrollTheListAndATapBuysTheSkinUnderIt) {
    EndlessFixture f{EndlessFixture::StayHome{}};
    StartWith(f, 100, Themes({{0, 2}}));
    Tap(f, {180, 240});  // home's skins button
    ASSERT_TRUE(f.StepUntil([&] { return f.control->uiSkin->IsShow() && !f.control->uiHome->IsShow(); }, 180));
    f.Step(30);
    engine::Transform* page = f.control->uiSkin->mScrollController->GetPages()[0];
    // Skin 0 is in use, so the list opens at its top, and the distances below are measured from 0.
    ASSERT_NEAR(page->anchoredPosition().y, 0, 0.01f);

    // A finger pushes the list up by 500 pixels and lets go where it stopped.
    engine::ScriptedInput::Press({360, 400});
    engine::ScriptedInput::NextFrame();
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 50 pixels take the finger from y = 400 to y = 900, spread over frames as a
        // real drag would be.
        engine::ScriptedInput::Move({360, 400 + 50.f * static_cast<float>(i)});
        engine::ScriptedInput::NextFrame();
    }
    f.Step(40);  // held still: no fling
    engine::ScriptedInput::Release();
    f.Step(60);
    const float dragged = page->anchoredPosition().y;
    // The limit is below the 500 pixels the finger travelled, so the test does not depend on the
    // exact distance.
    EXPECT_GT(dragged, 400) << "the list follows the finger";
    EXPECT_FALSE(Item(f, 0)->mContent->activeSelf()) << "the first row went out of view";
    EXPECT_TRUE(Item(f, 12)->mContent->activeSelf());

    // The wheel turned towards the player: the list flings on down, then rests.
    SDL_Event turn{};
    turn.type = SDL_MOUSEWHEEL;
    // In SDL a negative wheel value is a turn towards the user. The whole and the precise field
    // are both filled in, as in a real event.
    turn.wheel.preciseY = -2;
    turn.wheel.y = -2;
    f.scene->GetSystem<engine::Input>()->OnEvent(turn);
    f.Step(5);
    // Read a few steps after the single wheel event. Further movement after this point can come
    // only from momentum, as no more input follows.
    const float early = page->anchoredPosition().y;
    EXPECT_GT(early, dragged);
    f.Step(120);
    EXPECT_GT(page->anchoredPosition().y, early) << "with momentum";

    // Back to the top, and a tap on "BasketBall" (row 1, first column) buys it.
    f.control->uiSkin->mScrollController->LocateTargetVerticalItem(0, 0, false, false);
    f.Step(2);
    // The point lies 575 pixels below the top edge; input counts from the bottom, so y is 1280 -
    // 575 = 705.
    Tap(f, {140, 1280 - 575});
    ASSERT_TRUE(f.control->uiSkinPayConfirm);
    EXPECT_EQ(f.control->uiSkinPayConfirm->Title->text, "BASKETBALL");
    f.StepSeconds(1);           // the pop-up opens
    Tap(f, {360, 1280 - 800});  // its buy button
    f.StepSeconds(1);
    // Row 1, first column is skin 3. It costs 50, which leaves 50 of the 100 coins.
    EXPECT_EQ(StoredThemes(), Themes({{0, 1}, {3, 2}}));
    EXPECT_EQ(StoredUser().coins, 50);
}

}  // namespace
