// Full dialogs: the show and close chains and their timing, one-shot callbacks, the son/parent
// relation, fitting to the safe area, dialog creation from templates and clip playback.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "tests/game/ui/DialogTestKit.h"

using namespace dialogtest;

namespace {

using UIDialogTest = DialogStage;

// Each case leaves Show with nothing to play, for three different reasons: an empty list, a list
// holding only a null entry, or playAnim being false even though a 0.3 s entry exists. All three
// must behave alike, so one set of expectations serves the whole table.
TEST_F(UIDialogTest, WithoutAnimationBothHooksRunInsideShowAndTheCallbacksAFrameLater) {
    struct Case {
        const char* what;
        int entries;  // -1: one empty entry
        bool playAnim;
    };
    const Case cases[] = {{"no entries, animated", 0, true},
                          {"only an empty entry, animated", -1, true},
                          {"one entry, not animated", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rounds reuse the name "D" and the journal looks entries up by name, so a hook
        // recorded in an earlier round would otherwise be counted again here.
        journal.entries.clear();
        TestDialog* d = MakeFull("D", c.entries > 0 ? std::vector<float>{0.3f} : std::vector<float>{});
        if (c.entries < 0) d->anims.push_back(nullptr);
        d->SetAllCallbacks();
        const auto shownAt = Now();
        d->Show(c.playAnim);
        EXPECT_TRUE(d->IsShow());
        EXPECT_EQ(journal.FrameOf("D", "BeforeShow"), shownAt);
        EXPECT_EQ(journal.FrameOf("D", "AfterShow"), shownAt);
        // The hooks have already run at this point, but the callbacks have not: Show only
        // schedules them, and the step below delivers them.
        EXPECT_EQ(journal.Count("D", "beforeShowCallback"), 0);
        Step(1);
        EXPECT_EQ(journal.FrameOf("D", "beforeShowCallback"), shownAt + 1);
        EXPECT_EQ(journal.FrameOf("D", "afterShowCallback"), shownAt + 1);
        EXPECT_EQ(Top(), d);

        d->Close(c.playAnim);
        // Now() is still shownAt + 1 because nothing has stepped since, so equality with that
        // frame proves that both beforeCloseCallback and AfterClose ran inside the Close call.
        EXPECT_EQ(journal.FrameOf("D", "beforeCloseCallback"), shownAt + 1);
        EXPECT_EQ(journal.FrameOf("D", "AfterClose"), shownAt + 1) << "closes at once";
        EXPECT_FALSE(d->IsShow());
        engine::Destroy(d->gameObject());
        Step(1);
    }
}

// Follows one chain frame by frame with entries of 0.3 s and 0.2 s. An entry costs one frame of
// waiting plus its own frames, so two entries finish f03 + f02 + 2 frames after Show, and the
// closing chain takes equally long in the opposite order.
TEST_F(UIDialogTest, EntriesPlayOneByOneForwardOnShowAndBackwardsInReverseOnClose) {
    std::vector<Track*> t;
    TestDialog* d = MakeFull("D", {0.3f, 0.2f}, &t);
    // The list becomes first, null, second. If the null cost a frame, the second entry would start
    // moving at shown + f03 + 3 instead of the + 2 expected below.
    d->anims.insert(d->anims.begin() + 1, nullptr);  // empty entries are skipped
    d->SetAllCallbacks();
    const int f03 = FramesFor(0.3f), f02 = FramesFor(0.2f);

    const auto shown = Now();
    d->Show(true);
    EXPECT_EQ(journal.FrameOf("D", "BeforeShow"), shown);
    EXPECT_EQ(journal.Count("D", "AfterShow"), 0);
    // The latest event expected from the show is afterShowCallback at f03 + f02 + 3, so this many
    // steps leaves one spare frame before the close begins.
    Step(f03 + f02 + 4);
    // Each entry waits one frame, then plays for its full duration; the chain moves on at the first
    // frame the wait has passed, which is the frame after the tween's last step.
    EXPECT_EQ(t[0]->FirstFrameAbove(0), shown + 1);
    EXPECT_EQ(t[0]->FirstFrameAt(1), shown + f03);
    EXPECT_EQ(t[1]->FirstFrameAbove(0), shown + f03 + 2) << "one frame after the first entry's wait ended";
    EXPECT_EQ(t[1]->FirstFrameAt(1), shown + f03 + 1 + f02);
    EXPECT_EQ(journal.FrameOf("D", "beforeShowCallback"), shown + 1);
    EXPECT_EQ(journal.FrameOf("D", "AfterShow"), shown + f03 + f02 + 2) << "0.5 s plus two frames";
    // AfterShow runs in the frame the chain ends, and its callback follows one frame later, the
    // same gap that BeforeShow and beforeShowCallback have.
    EXPECT_EQ(journal.FrameOf("D", "afterShowCallback"), shown + f03 + f02 + 3);

    const auto closed = Now();
    d->Close(true);
    EXPECT_EQ(journal.FrameOf("D", "beforeCloseCallback"), closed);
    // One frame is enough to tell the order: the entry that starts first has already left 1, while
    // the other has not been touched.
    Step(1);
    EXPECT_EQ(t[0]->Last(), 1.f) << "the last entry goes first";
    EXPECT_LT(t[1]->Last(), 1.f);
    Step(f03 + f02 + 4);
    // Passing closed limits the search to the close, since the tracks also stood at 0 before the
    // show. The second entry needs f02 frames, then comes one frame of hand-over, then f03 for the
    // first entry.
    EXPECT_EQ(t[1]->FirstFrameAt(0, closed), closed + f02);
    EXPECT_EQ(t[0]->FirstFrameAt(0, closed), closed + f02 + 1 + f03);
    EXPECT_EQ(journal.FrameOf("D", "AfterClose"), closed + f02 + f03 + 2);
    EXPECT_FALSE(d->IsShow());

    // Closed without animation the entries stay at their end; shown again, each is rewound first.
    d->Show(true);
    Step(f03 + f02 + 4);
    d->Close(false);
    ASSERT_EQ(t[0]->Last(), 1.f);
    ASSERT_EQ(t[1]->Last(), 1.f);
    // Both tracks are read with no step in between, so the rewind to 0 has to happen inside Show
    // itself and for both entries, not when each entry's turn comes. Otherwise the second entry
    // would stand at its end while the first one plays.
    d->Show(true);
    EXPECT_EQ(t[0]->Last(), 0.f);
    EXPECT_EQ(t[1]->Last(), 0.f);
}

// The callbacks are armed once and then four shows, two closes and two jumps follow. The counts
// must stay at 1, while the hooks keep running each time.
TEST_F(UIDialogTest, EachCallbackFiresOnceAndMayArmItsSuccessor) {
    TestDialog* d = MakeFull("D", {0.1f});
    TestDialog* target = MakeFull("T");
    d->SetAllCallbacks();
    // A single 0.1 s entry ends its chain after its frames plus 1, and the show callback comes one
    // frame later, so 4 extra frames let every chain finish before the next call.
    const int settle = FramesFor(0.1f) + 4;
    for (int round = 0; round < 2; ++round) {
        d->Show(true);
        Step(settle);
        d->Close(true);
        Step(settle);
    }
    // afterJumpToCallback belongs to JumpTo, so the animated rounds above cannot trigger it. These
    // two rounds do, and they add two more shows, which gives the 4 AfterShow entries counted
    // below.
    for (int round = 0; round < 2; ++round) {
        d->Show(false);
        d->JumpTo(target);
        Step(settle);
    }
    for (const char* what : {"beforeShowCallback", "afterShowCallback", "beforeCloseCallback", "afterCloseCallback",
                             "afterJumpToCallback"}) {
        EXPECT_EQ(journal.Count("D", what), 1) << what;
    }
    EXPECT_EQ(journal.Count("D", "AfterShow"), 4) << "the hooks run at every show";

    // A callback is cleared before it runs, so it can set the next one.
    int runs = 0;
    // The first show adds 1 and arms the replacement, the second adds 10, and the third finds
    // nothing armed, which gives 11. Clearing the field after the call would wipe the replacement
    // and leave 1; not clearing it at all would give 21.
    d->afterShowCallback = [&] {
        ++runs;
        d->afterShowCallback = [&] { runs += 10; };
    };
    d->Show(false);
    Step(1);
    d->Show(false);
    Step(1);
    d->Show(false);
    Step(1);
    EXPECT_EQ(runs, 11);
}

TEST_F(UIDialogTest, ClosingShowsTheSonFirstThenTheParentAgain) {
    TestDialog* grand = MakeFull("Grand");
    TestDialog* home = MakeFull("Home");
    TestDialog* game = MakeFull("Game");
    home->SetParentDialog(grand);
    home->Show(false);
    // The son has to be set after Show, because showing a dialog clears its own son. The parent
    // set above survives the show. This call also links back, making home the parent of game.
    home->SetSonDialog(game);
    EXPECT_EQ(game->parentDialog.Get(), home);

    home->Close(false);
    EXPECT_TRUE(game->IsShow()) << "the son, not the parent";
    EXPECT_FALSE(grand->IsShow());
    EXPECT_FALSE(home->IsShow());
    EXPECT_EQ(game->sonDialog.Get(), nullptr) << "cleared by its show";
    EXPECT_EQ(Top(), game);

    game->Close(false);
    // Game has no son, so its close falls back to its parent. Showing home again clears home's
    // son, and without that the next close would open game once more instead of grand.
    EXPECT_TRUE(home->IsShow());
    EXPECT_FALSE(game->IsShow());
    EXPECT_EQ(home->sonDialog.Get(), nullptr);

    home->Close(false);
    EXPECT_TRUE(grand->IsShow()) << "no son left: the parent";
}

TEST_F(UIDialogTest, AJumpShowsTheTargetButNeitherSonNorParentAndSkipsBeforeClose) {
    TestDialog* parent = MakeFull("Parent");
    TestDialog* son = MakeFull("Son");
    TestDialog* d = MakeFull("D", {0.2f});
    TestDialog* target = MakeFull("Target");
    d->SetParentDialog(parent);
    d->Show(false);
    // Son and parent are both set, so a normal close would have a dialog to open in either case.
    // That makes the two checks for hidden dialogs below meaningful.
    d->SetSonDialog(son);
    d->SetAllCallbacks();
    // The show above happened in this same frame and its callbacks are due a frame later, so these
    // two are taken out and only the close and jump callbacks stay armed.
    d->beforeShowCallback = nullptr;
    d->afterShowCallback = nullptr;
    const auto jumped = Now();
    d->JumpTo(target);
    EXPECT_TRUE(d->IsShow()) << "animates out first";
    Step(FramesFor(0.2f) + 2);
    EXPECT_FALSE(d->IsShow());
    EXPECT_TRUE(target->IsShow());
    EXPECT_FALSE(son->IsShow());
    EXPECT_FALSE(parent->IsShow());
    // The jump costs one waiting frame plus the 0.2 s animation. The target's BeforeShow and the
    // jump callback then fall in the same frame.
    EXPECT_EQ(journal.FrameOf("Target", "BeforeShow"), jumped + 1 + FramesFor(0.2f));
    EXPECT_EQ(journal.FrameOf("D", "afterJumpToCallback"), jumped + 1 + FramesFor(0.2f));
    EXPECT_EQ(journal.Count("D", "afterCloseCallback"), 1);
    EXPECT_EQ(journal.Count("D", "AfterClose"), 1);
    EXPECT_EQ(journal.Count("D", "beforeCloseCallback"), 0);
    EXPECT_EQ(Top(), target);
}

TEST_F(UIDialogTest, AFullDialogFitsItsAnchorsToTheSafeAreaOnItsFirstShowOnly) {
    // The screen values are static and shared by the whole process, so they are kept here and put
    // back at the end. The checks in between are EXPECTs, which do not leave the test early, so
    // the restore is reached even when one fails.
    const int w = engine::Screen::width, h = engine::Screen::height;
    const engine::Rect safe = engine::Screen::safeArea;
    engine::Screen::SetSize(1080, 1920);
    // In a screen 1920 high the area runs from 96 to 96 + 1728 = 1824, so the anchors become 96 /
    // 1920 = 0.05 and 1824 / 1920 = 0.95. The width is fully covered and stays 0 to 1.
    engine::Screen::safeArea = {0, 96, 1080, 1728};
    TestDialog* d = MakeFull("D");
    d->Show(false);
    EXPECT_TRUE(d->isAdaptive);
    EXPECT_FLOAT_EQ(d->transform()->anchorMin().x, 0);
    EXPECT_FLOAT_EQ(d->transform()->anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(d->transform()->anchorMax().x, 1);
    EXPECT_FLOAT_EQ(d->transform()->anchorMax().y, 0.95f);
    // The safe area now covers the whole screen, so fitting again on the second show would move
    // the lower anchor to 0.
    engine::Screen::safeArea = {0, 0, 1080, 1920};
    d->Close(false);
    d->Show(false);
    EXPECT_FLOAT_EQ(d->transform()->anchorMin().y, 0.05f) << "fitted once";

    TestPopup* popup = MakePopup("P");
    const engine::Vector2 before = popup->transform()->anchorMin();
    popup->Show(false);
    EXPECT_EQ(popup->transform()->anchorMin().y, before.y) << "pop-ups are not fitted";
    EXPECT_FALSE(popup->isAdaptive);
    engine::Screen::width = w;
    engine::Screen::height = h;
    engine::Screen::safeArea = safe;
}

TEST_F(UIDialogTest, CreateInstantiatesTheNamedTemplateToFillTheParent) {
    auto* byType = UIDialog::Create<TestPopup>(canvas->transform(), "");
    ASSERT_NE(byType, nullptr) << "an empty name means the type's own name";
    EXPECT_EQ(byType->gameObject()->name(), "TestPopup");
    EXPECT_EQ(byType->transform()->parent(), canvas->transform());
    EXPECT_EQ(byType->transform()->localPosition().x, 0);
    EXPECT_EQ(byType->transform()->localPosition().y, 0);
    EXPECT_EQ(byType->transform()->localScale().x, 1);
    EXPECT_EQ(byType->transform()->sizeDelta().x, 0);
    EXPECT_EQ(byType->transform()->sizeDelta().y, 0);

    auto* byName = UIDialog::Create<TestPopup>(canvas->transform(), "AnimatedPopup");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->anims.size(), 1u);

    engine::LogCapture log;
    EXPECT_EQ(UIDialog::Create<TestPopup>(canvas->transform(), "NoSuchDialog"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/NoSuchDialog"));
    // This template builds an object without any dialog component. Create then has an object but
    // nothing to return, and it must not leave that object under the canvas.
    engine::TemplateRegistry::Register("Prefabs/NotADialog", [](engine::Scene& s, engine::Transform* parent) {
        return s.CreateGameObject("NotADialog", parent);
    });
    EXPECT_EQ(UIDialog::Create<TestPopup>(canvas->transform(), "NotADialog"), nullptr);
    // The stray object is looked for only after a frame has passed, so its removal may be deferred
    // to the end of the frame.
    Step(1);
    EXPECT_EQ(canvas->transform()->Find("NotADialog"), nullptr) << "the stray object is dropped";
}

TEST_F(UIDialogTest, PlayAnimationRestartsTheClipAndCallsBackOnceItsLengthHasPassed) {
    Track* track = nullptr;
    TestDialog* d = MakeFull("D");
    d->Show(false);
    scene.BeginBuild();
    engine::TweenAnimation* clip = AddAnim(scene, d->gameObject(), 0.2f, &track);
    scene.EndBuild();
    int done = 0;
    const auto started = Now();
    std::int64_t doneAt = -1;
    d->PlayAnimation(clip, [&] {
        ++done;
        doneAt = Now();
    });
    Step(FramesFor(0.2f) + 3);
    EXPECT_EQ(done, 1);
    // Played directly, a clip has no waiting frame in front: the callback comes after exactly the
    // clip's frames, one frame sooner than an entry of the same length in a show or close chain.
    EXPECT_EQ(doneAt, started + FramesFor(0.2f));
    EXPECT_EQ(track->FirstFrameAbove(0), started + 1);

    // No step follows, so the count can only reach 2 if the callback runs inside the call.
    d->PlayAnimation(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 2) << "no clip: nothing to wait for";
}

}  // namespace
