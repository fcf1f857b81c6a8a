// Pop-ups: registering with the dialog on top (and nesting), signing out at the start of a close,
// the back key closing only the top pop-up, jumps that close the brothers at once and hand the jump
// down to the dialog beneath, and handles that read empty once a pop-up is gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/game/ui/DialogTestKit.h"

using namespace dialogtest;

namespace {

using UIFloatDialogTest = DialogStage;

// Compares by address and looks only at the pop-ups registered directly with d, not at those
// nested in them.
bool Holds(const UIDialog* d, const UIFloatDialog* p) {
    const auto& list = d->GetFloatSonDialog();
    return std::find(list.begin(), list.end(), p) != list.end();
}

// A pop-up registers with whichever dialog is on top when it is shown, so A goes to Game and B
// goes to A. The close signs B out first and animates afterwards, which makes A the top again
// while B is still visible.
TEST_F(UIFloatDialogTest, APopUpOverAPopUpNestsAndSignsOutAsItStartsClosing) {
    TestDialog* game = MakeFull("Game");
    game->Show(false);
    engine::LogCapture log;
    TestPopup* a = MakePopup("A");
    // Another dialog is created after A, so A being the last child of the canvas is the result of
    // its Show and not of the order of creation.
    MakeFull("MadeLater");
    a->Show(false);
    EXPECT_EQ(canvas->transform()->GetChild(canvas->transform()->childCount() - 1), a->transform()) << "drawn on top";
    EXPECT_TRUE(log.Contains("CurrentTopDialog = Game"));
    EXPECT_EQ(a->floatParentDialog.Get(), game);
    EXPECT_EQ(game->GetFloatSonDialog(), std::vector<UIFloatDialog*>{a});
    EXPECT_EQ(Top(), a);

    // A pop-up's object goes away when its close completes, so the test holds a Ref that then
    // reads empty. A raw pointer would be left dangling.
    engine::Ref<TestPopup> b = MakePopup("B", "AnimatedPopup");
    b->Show(true);
    Step(FramesFor(kPopupAnim) + 3);
    EXPECT_TRUE(log.Contains("CurrentTopDialog = A"));
    EXPECT_EQ(b->floatParentDialog.Get(), a);
    EXPECT_EQ(a->GetFloatSonDialog(), std::vector<UIFloatDialog*>{b.Get()});
    EXPECT_EQ(game->GetFloatSonDialog(), std::vector<UIFloatDialog*>{a}) << "B belongs to A, not to the screen";

    b->Close(true);
    EXPECT_EQ(Top(), a) << "at once, before the close animation";
    EXPECT_TRUE(a->GetFloatSonDialog().empty());
    Step(1);
    EXPECT_TRUE(b) << "still animating out";
    // Together with the step above, this is the animation plus 2 frames, one more than the close
    // needs, so the object has had a frame in which to disappear.
    Step(FramesFor(kPopupAnim) + 1);
    EXPECT_FALSE(b) << "the handle reads empty once the close completed";
    EXPECT_EQ(journal.Count("B", "AfterClose"), 1);

    TestPopup* again = MakePopup("B");
    again->Show(false);
    EXPECT_EQ(again->floatParentDialog.Get(), a) << "a fresh pop-up registers like the first one";

    log.Clear();
    a->ClearFloatSonDialog();
    EXPECT_TRUE(log.Contains("Clear!!!"));
    EXPECT_TRUE(a->GetFloatSonDialog().empty());
}

TEST_F(UIFloatDialogTest, TheBackKeyClosesOnlyTheTopPopUp) {
    scene.AddSystem<engine::Input>();
    // The key goes down and up again within the two steps, so the next call is a new press. Each
    // press must take away just one layer: B, then A, then the screen, and the fourth finds nobody
    // listening.
    auto press = [&] {
        engine::ScriptedInput::BackKey();  // down in one frame, up in the next
        Step(2);
    };
    TestDialog* game = MakeFull("Game");
    game->Show(false);
    engine::Ref<TestPopup> a = MakePopup("A");
    a->Show(false);
    engine::Ref<TestPopup> b = MakePopup("B");
    b->Show(false);

    // Called directly, without the key, to show that the dialog itself refuses while pop-ups are
    // registered with it.
    game->DoClose();
    EXPECT_TRUE(game->IsShow()) << "a dialog with pop-ups over it ignores the back key";

    press();
    EXPECT_FALSE(b);
    EXPECT_TRUE(a);
    EXPECT_TRUE(game->IsShow());
    EXPECT_EQ(Top(), a.Get());
    press();
    EXPECT_FALSE(a);
    EXPECT_TRUE(game->IsShow());
    EXPECT_TRUE(game->GetFloatSonDialog().empty());
    press();
    EXPECT_FALSE(game->IsShow()) << "with no pop-up left the screen itself closes";
    EXPECT_EQ(journal.Count("Game", "AfterClose"), 1);
    press();
    EXPECT_EQ(journal.Count("Game", "AfterClose"), 1) << "a hidden dialog does not listen";
}

TEST_F(UIFloatDialogTest, AJumpFromAPopUpWithoutFloatParentDoesNothing) {
    TestDialog* home = MakeFull("Home");
    engine::Ref<TestPopup> lonely = MakePopup("Lonely", "AnimatedPopup");
    // Nothing has been shown before, so there is no dialog on top to register with and the float
    // parent stays empty. The assert below confirms this precondition.
    lonely->Show(false);
    ASSERT_EQ(lonely->floatParentDialog.Get(), nullptr);
    lonely->JumpTo(home);
    // A close would take the animation plus one frame. Waiting longer than that rules out a jump
    // that merely starts late.
    Step(FramesFor(kPopupAnim) + 5);
    EXPECT_TRUE(lonely);
    EXPECT_TRUE(lonely->IsShow());
    EXPECT_FALSE(home->IsShow());
    EXPECT_EQ(journal.Count("Lonely", "AfterClose"), 0);
}

TEST_F(UIFloatDialogTest, AJumpClosesTheBrothersAtOnceThenThePopUpThenItsParentThenShowsTheTarget) {
    TestDialog* parentOfGame = MakeFull("Select");
    TestDialog* game = MakeFull("Game", {0.2f});
    TestDialog* home = MakeFull("Home", {0.3f});
    game->SetParentDialog(parentOfGame);
    game->Show(false);
    engine::Ref<TestPopup> a = MakePopup("A", "AnimatedPopup");
    engine::Ref<TestPopup> b = MakePopup("B", "AnimatedPopup");
    engine::Ref<TestPopup> c = MakePopup("C", "AnimatedPopup");
    // Without MakeRelationship the second pop-up would register with the first, which is on top by
    // then, and the three would form a stack instead of brothers. The show callbacks are removed
    // after arming so that only close and jump callbacks can be recorded.
    for (TestPopup* p : {a.Get(), b.Get(), c.Get()}) {
        game->MakeRelationship();  // each opens over the screen itself
        p->Show(false);
        p->SetAllCallbacks();
        p->beforeShowCallback = nullptr;
        p->afterShowCallback = nullptr;
    }
    ASSERT_EQ(game->GetFloatSonDialog().size(), 3u);
    game->SetAllCallbacks();
    game->beforeShowCallback = nullptr;
    game->afterShowCallback = nullptr;

    const auto jumped = Now();
    b->JumpTo(home);
    EXPECT_EQ(journal.FrameOf("A", "AfterClose"), jumped) << "brothers close without animation";
    EXPECT_EQ(journal.FrameOf("C", "AfterClose"), jumped);
    EXPECT_EQ(journal.Count("B", "AfterClose"), 0);
    // Unlike Close, a jump keeps B registered with the screen while B animates out. The brothers
    // are already signed out by now.
    EXPECT_EQ(game->GetFloatSonDialog(), std::vector<UIFloatDialog*>{b.Get()});
    // The pop-up takes its frames plus 1 and the screen then takes its own plus 1, so the target's
    // show begins two frames before these steps end. Home's 0.3 s animation is still running at
    // the checks below, which look only at its start and its shown state.
    Step(FramesFor(kPopupAnim) + FramesFor(0.2f) + 4);

    const auto popupClosed = journal.FrameOf("B", "AfterClose");
    EXPECT_EQ(popupClosed, jumped + 1 + FramesFor(kPopupAnim));
    EXPECT_EQ(journal.FrameOf("B", "afterJumpToCallback"), popupClosed);
    const auto gameClosed = journal.FrameOf("Game", "AfterClose");
    EXPECT_EQ(gameClosed, popupClosed + 1 + FramesFor(0.2f)) << "the screen animates out after the pop-up";
    EXPECT_EQ(journal.FrameOf("Game", "afterJumpToCallback"), gameClosed);
    EXPECT_EQ(journal.FrameOf("Home", "BeforeShow"), gameClosed);
    // A jump skips beforeCloseCallback for everyone it closes, including the brothers closed on
    // the spot, but each of them still gets afterCloseCallback once.
    for (const char* who : {"A", "B", "C", "Game"}) {
        EXPECT_EQ(journal.Count(who, "beforeCloseCallback"), 0) << who;
        EXPECT_EQ(journal.Count(who, "afterCloseCallback"), 1) << who;
    }
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_FALSE(game->IsShow());
    EXPECT_FALSE(parentOfGame->IsShow()) << "a jump shows no parent";
    EXPECT_TRUE(home->IsShow());
    EXPECT_TRUE(game->GetFloatSonDialog().empty());
    EXPECT_EQ(Top(), home);
}

// Lower is the float parent of Upper and not a brother, so it is not closed at once: it waits for
// Upper and then plays its own animation. With one waiting frame per layer the three closes take
// two pop-up animations, the 0.2 s one and 3 frames.
TEST_F(UIFloatDialogTest, AJumpFromANestedPopUpWalksDownEveryLayer) {
    TestDialog* game = MakeFull("Game", {0.2f});
    TestDialog* home = MakeFull("Home");
    game->Show(false);
    engine::Ref<TestPopup> lower = MakePopup("Lower", "AnimatedPopup");
    lower->Show(false);
    engine::Ref<TestPopup> upper = MakePopup("Upper", "AnimatedPopup");
    upper->Show(false);
    ASSERT_TRUE(Holds(lower.Get(), upper.Get()));

    const auto jumped = Now();
    upper->JumpTo(home);
    Step(2 * FramesFor(kPopupAnim) + FramesFor(0.2f) + 6);
    const auto upperClosed = journal.FrameOf("Upper", "AfterClose");
    const auto lowerClosed = journal.FrameOf("Lower", "AfterClose");
    EXPECT_EQ(upperClosed, jumped + 1 + FramesFor(kPopupAnim));
    EXPECT_EQ(lowerClosed, upperClosed + 1 + FramesFor(kPopupAnim));
    EXPECT_EQ(journal.FrameOf("Game", "AfterClose"), lowerClosed + 1 + FramesFor(0.2f));
    EXPECT_FALSE(upper);
    EXPECT_FALSE(lower);
    EXPECT_TRUE(home->IsShow());
    EXPECT_FALSE(game->IsShow());
}

}  // namespace
