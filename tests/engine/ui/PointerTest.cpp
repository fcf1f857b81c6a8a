/*
 * Checks how pointer input reaches the UI: hit testing, clicks, toggles, canvas groups and
 * scrolling. The tests build small canvases in an offscreen scene and mostly feed the event system
 * directly with a position and its down, held and up flags; two go through the input system
 * instead, with scripted touches or SDL events. Results are read from listeners, component state
 * or rendered pixels. Pointer positions count y upwards from the bottom of the screen, while pixel
 * rows count downwards from the top, so the same point has two different y values unless it lies
 * on the centre line.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/OffscreenScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::Vector2;

// At 720 x 1280 one canvas unit is one pixel and the canvas centre is the screen's (360, 640).
constexpr Vector2 kCentre{360, 640};

// With a null parent the box goes straight under the canvas root. The position is an offset from
// the parent's centre as long as the default anchors stay, and boxes made later under the same
// parent lie on top.
Image* Box(rendertest::OffscreenScene& s, const char* name, Transform* parent, Vector2 size, Vector2 at = {}) {
    GameObject* go = s.scene.CreateGameObject(name, parent ? parent : s.canvasRoot());
    auto* img = go->AddComponent<Image>();
    go->transform()->SetSizeDelta(size);
    go->transform()->SetAnchoredPosition(at);
    return img;
}

// Three calls stand for three moments: pressed at the first point, still held at the second, then
// released there. The held call between them is what lets a move be noticed before the release.
void Tap(engine::EventSystem* events, Vector2 down, Vector2 up) {
    events->ProcessPointer(down, true, true, false);
    events->ProcessPointer(up, false, true, false);
    events->ProcessPointer(up, false, false, true);
}

// The button is 200 x 100 about the centre, so it reaches 100 units sideways and 50 up or down: an
// offset of (40, 10) is inside and one of (150, 0) is outside.
TEST(Button, ClicksOnPressAndReleaseInsideOnly) {
    struct Case {
        const char* name;
        Vector2 down, up;
        bool interactable;
        int clicks;
    } cases[] = {
        {"inside", kCentre, kCentre + Vector2{40, 10}, true, 1},
        {"released outside", kCentre, kCentre + Vector2{150, 0}, true, 0},
        {"pressed outside", kCentre + Vector2{150, 0}, kCentre, true, 0},
        {"not interactable", kCentre, kCentre, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rendertest::OffscreenScene s;
        Image* img = Box(s, "Play", nullptr, {200, 100});
        auto* button = img->gameObject()->AddComponent<Button>();
        s.Frame();
        button->SetInteractable(c.interactable);
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        Tap(s.events, c.down, c.up);
        EXPECT_EQ(clicks, c.clicks);
        // Checked in all four cases, because a press that ends outside must restore the scale as
        // well, though it gives no click.
        EXPECT_EQ(button->transform()->localScale().x, 1.f) << "the pressed scale is undone";
    }
}

// Here the touch comes through the input system, so this covers the path from a scripted press to
// a click that the direct ProcessPointer calls of the other tests skip.
TEST(EventSystem, FollowsTheFirstTouchOfTheInputSystem) {
    rendertest::OffscreenScene s;
    s.scene.AddSystem<engine::Input>();
    Image* img = Box(s, "Play", nullptr, {200, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The script is reached through static functions and does not belong to this scene, so
    // anything left in it is dropped before new touches are queued.
    engine::ScriptedInput::Clear();
    engine::ScriptedInput::Press(kCentre + Vector2{20, 0});
    engine::ScriptedInput::NextFrame();
    engine::ScriptedInput::Release();
    s.scene.Step(3, 1.f / 60.f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(s.events->IsPointerOverGameObject());
    // 300 above the centre is far outside the button, which ends 50 above it, so the click count
    // must stay at one.
    engine::ScriptedInput::Press(kCentre + Vector2{0, 300});
    engine::ScriptedInput::NextFrame();
    engine::ScriptedInput::Release();
    s.scene.Step(3, 1.f / 60.f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(s.events->IsPointerOverGameObject()) << "a touch on the play field is not the UI's";
}

TEST(Button, ShowsThePressedLookWhileHeld) {
    rendertest::OffscreenScene s;
    Image* img = Box(s, "Play", nullptr, {200, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    s.Frame();
    // A press with no release yet, so that the held look can be read before the next call undoes
    // it.
    s.events->ProcessPointer(kCentre, true, true, false);
    EXPECT_TRUE(button->isPressed());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, button->pressedScale);
    EXPECT_EQ(img->stateTint(), button->pressedColor);
    s.events->ProcessPointer(kCentre, false, false, true);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(img->stateTint(), button->normalColor);
}

// The listener records the values it is given, so the test sees both how often and with what the
// toggle reports. The toggle starts on.
TEST(Toggle, ReportsRealChangesOnly) {
    rendertest::OffscreenScene s;
    Image* back = Box(s, "Sound", nullptr, {128, 64});
    Image* on = Box(s, "On", back->transform(), {128, 64});
    auto* toggle = back->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = on;
    s.Frame();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
    toggle->SetIsOn(true);  // already on
    EXPECT_TRUE(seen.empty());
    toggle->SetIsOn(false);
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_FALSE(on->enabled()) << "the on picture hides";
    // A tap flips the toggle from off to on and reports it just as SetIsOn does.
    Tap(s.events, kCentre, kCentre);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The state changes but the list of reports keeps its two entries.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(toggle->isOn());
}

// The parent reaches 200 units from the centre. Early spans x 50 to 150 and Late 70 to 170, so x =
// 110 lies in both, with the parent beneath. The viewport spans y -350 to -250 and its child -290
// to -190, so the child sticks out above it.
TEST(EventSystem, RoutesToTheTopmostRaycastTarget) {
    rendertest::OffscreenScene s;
    Image* parent = Box(s, "Parent", nullptr, {400, 400});
    Image* child = Box(s, "Child", parent->transform(), {100, 100}, {-100, 0});
    Image* early = Box(s, "Early", nullptr, {100, 100}, {100, 0});
    Image* late = Box(s, "Late", nullptr, {100, 100}, {120, 0});
    Image* clipArea = Box(s, "Viewport", nullptr, {100, 100}, {0, -300});
    clipArea->gameObject()->AddComponent<engine::RectMask2D>();
    Image* clipped = Box(s, "Clipped", clipArea->transform(), {100, 100}, {0, 60});
    s.Frame();
    // Takes offsets from the canvas centre, the same units the boxes are placed in.
    auto at = [&](Vector2 canvas) { return s.events->RaycastTopmost(kCentre + canvas); };
    EXPECT_EQ(at({-100, 0}), child->gameObject()) << "children over parents";
    EXPECT_EQ(at({0, 100}), parent->gameObject());
    EXPECT_EQ(at({110, 0}), late->gameObject()) << "later siblings over earlier";
    late->gameObject()->SetActive(false);
    EXPECT_EQ(at({110, 0}), early->gameObject()) << "inactive objects take nothing";
    early->raycastTarget = false;
    EXPECT_EQ(at({110, 0}), parent->gameObject()) << "a graphic that is not a target lets the pointer through";
    // y = -220 is within the child's own rect but above the viewport's edge at -250 and below the
    // parent's at -200, so nothing is left to hit.
    EXPECT_EQ(at({0, -220}), nullptr) << "outside its viewport a child is not hit";
    EXPECT_EQ(at({0, -270}), clipped->gameObject());
    EXPECT_EQ(at({300, 300}), nullptr);

    // A graphic collapsed to scale zero (a button waiting to pop in) takes no point, far or near.
    Image* collapsed = Box(s, "Collapsed", nullptr, {100, 100}, {-250, 450});
    // A zero scale has no inverse, so a screen point cannot be mapped back into this rect. The
    // first check below makes sure that it does not swallow a point far from it, the second that
    // it takes none at its own place.
    collapsed->transform()->SetLocalScale({0, 0, 1});
    s.Frame();
    EXPECT_EQ(at({-100, 0}), child->gameObject());
    EXPECT_EQ(at({-250, 450}), nullptr);
}

// Dialog and button share one group on the dialog, so fading, locking and letting the pointer
// through must each reach the group's own object and its child.
TEST(CanvasGroup, FadesLocksAndLetsThePointerThrough) {
    rendertest::OffscreenScene s;
    Image* under = Box(s, "Under", nullptr, {300, 300});
    Image* dialog = Box(s, "Dialog", nullptr, {200, 200});
    dialog->color = engine::Color::FromRGBA(250, 250, 250);
    Image* face = Box(s, "Ok", dialog->transform(), {100, 100});
    face->color = engine::Color::FromRGBA(250, 250, 250);
    auto* ok = face->gameObject()->AddComponent<Button>();
    auto* group = dialog->gameObject()->AddComponent<engine::CanvasGroup>();
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    under->color = engine::Color::FromRGBA(10, 20, 30);  // the same as the background

    group->alpha = 0.5f;
    s.Frame();
    // Half of 250 over the background's 10 gives 130 for the dialog, and half of 250 over that 130
    // gives 190 for the button.
    EXPECT_NEAR(s.Pixel(360, 640).r, 190, 2) << "the child, at half alpha over the half-faded dialog";
    // x = 270 is 90 left of the centre: inside the dialog, which reaches 100, but outside the
    // button, which reaches 50.
    EXPECT_NEAR(s.Pixel(270, 640).r, 130, 2) << "the group's own picture too";

    group->interactable = false;
    Tap(s.events, kCentre, kCentre);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap(s.events, kCentre, kCentre);
    EXPECT_EQ(clicks, 1);

    group->blocksRaycasts = false;
    // Both the dialog and its button are skipped, so the hit falls to the picture behind them.
    EXPECT_EQ(s.events->RaycastTopmost(kCentre), under->gameObject());
}

// The content is 800 taller than the viewport, so its anchored y runs from 0 at the top of the
// list to 800 at the bottom. The item's centre lies 100 below the content's top, which is 100
// above the canvas centre at the start.
struct ScrollFixture {
    rendertest::OffscreenScene s;
    engine::ScrollRect* scroll = nullptr;
    Transform* content = nullptr;
    Button* item = nullptr;

    // A 400 x 400 viewport at the canvas centre with a 400 x 1200 content hanging from its top.
    ScrollFixture() {
        Image* view = Box(s, "Scroll", nullptr, {400, 400});
        Image* c = Box(s, "Content", view->transform(), {400, 1200});
        content = c->transform();
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        Image* itemImage = Box(s, "Item", content, {200, 100});
        itemImage->transform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        itemImage->transform()->SetAnchoredPosition({0, -100});
        item = itemImage->gameObject()->AddComponent<Button>();
        s.scene.BeginBuild();
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without inertia the content stops where the drag leaves it, so tests can compare exact
        // distances. Those about flinging turn it on again.
        scroll->inertia = false;
        s.scene.EndBuild();
        s.Frame();
    }
    // Moves in equal steps with a frame after each, so time passes during the drag and a velocity
    // can build up. The last step lands on the end point itself: 200 units in 10 steps are 20 a
    // frame, and the release adds no further movement.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        s.events->ProcessPointer(from, true, true, false);
        for (int i = 1; i <= steps; ++i) {
            s.events->ProcessPointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), false,
                                     true, false);
            s.Frame();
        }
        s.events->ProcessPointer(to, false, false, true);
        s.Frame();
    }
};

TEST(ScrollRect, DragMovesTheContentAndClampsAtTheEnds) {
    ScrollFixture f;
    std::vector<Vector2> reported;
    f.scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v); });
    EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 1.f) << "starts at the top";

    f.Drag(kCentre, kCentre + Vector2{30, 150});  // screen y grows upwards: content moves up
    EXPECT_NEAR(f.content->anchoredPosition().y, 150, 0.01f);
    EXPECT_NEAR(f.content->anchoredPosition().x, 0, 0.01f) << "horizontal movement is off";
    ASSERT_FALSE(reported.empty());
    // 150 of the 800 units scrolled leaves 1 - 0.1875 = 0.8125, since 1 is the top and 0 the
    // bottom.
    EXPECT_NEAR(reported.back().y, 1.f - 150.f / 800.f, 1e-4f);

    f.Drag(kCentre, kCentre + Vector2{0, 1500});
    EXPECT_NEAR(f.content->anchoredPosition().y, 800, 0.01f) << "stops at the bottom end";
    EXPECT_NEAR(f.scroll->verticalNormalizedPosition(), 0.f, 1e-4f);

    f.Drag(kCentre, kCentre - Vector2{0, 2000});
    EXPECT_NEAR(f.content->anchoredPosition().y, 0, 0.01f) << "stops at the top end";

    // A quarter up from the bottom is three quarters of the way down: 0.75 * 800 = 600.
    f.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(f.content->anchoredPosition().y, 600, 0.01f);
}

TEST(ScrollRect, ClipsItsContentToTheViewport) {
    ScrollFixture f;
    f.content->gameObject()->GetComponent<Image>()->color = engine::Color::FromRGBA(0, 200, 0);
    f.item->GetComponent<Image>()->color = engine::Color::FromRGBA(200, 0, 200);
    // Raises the item to span pixel rows 430 to 530, across the viewport's top edge at row 440.
    // Row 445 must then show it and row 435 the background.
    f.Drag(kCentre, kCentre + Vector2{0, 60});
    // The view spans pixels 160..560 across and 440..840 down; the content runs on far below it.
    EXPECT_EQ(f.s.Pixel(360, 800), (rendertest::Rgba{0, 200, 0, 255}));
    EXPECT_EQ(f.s.Pixel(360, 880), (rendertest::Rgba{10, 20, 30, 255}));
    EXPECT_EQ(f.s.Pixel(360, 445), (rendertest::Rgba{200, 0, 200, 255})) << "the item, moved up, cut at the top edge";
    EXPECT_EQ(f.s.Pixel(360, 435), (rendertest::Rgba{10, 20, 30, 255}));
}

TEST(ScrollRect, TakesADragThatStartedOnAButtonInsideIt) {
    ScrollFixture f;
    int clicks = 0;
    f.item->onClick.AddListener([&] { ++clicks; });
    // The centre of the item, so that both gestures begin on the button and not on the bare
    // content.
    const Vector2 onItem = kCentre + Vector2{0, 100};
    Tap(f.s.events, onItem, onItem + Vector2{0, 4});
    EXPECT_EQ(clicks, 1) << "a small wobble is still a click";

    f.Drag(onItem, onItem + Vector2{0, 120});
    EXPECT_EQ(clicks, 1) << "past the threshold the scroll view takes the pointer";
    EXPECT_FALSE(f.item->isPressed());
    // The whole 120 units count, including the part moved before the scroll view took over, and
    // the earlier wobble has left no offset.
    EXPECT_NEAR(f.content->anchoredPosition().y, 120, 0.01f);
}

TEST(ScrollRect, FlingsWithInertiaAndSlowsDown) {
    ScrollFixture f;
    f.scroll->inertia = true;
    // Ten steps of 20 units, ending well short of the limit at 800 so that there is room left to
    // glide.
    f.Drag(kCentre, kCentre + Vector2{0, 200}, 10);
    const float released = f.content->anchoredPosition().y;
    EXPECT_GT(f.scroll->velocity().y, 0);
    f.s.scene.Step(10, 1.f / 60.f);
    const float later = f.content->anchoredPosition().y;
    EXPECT_GT(later, released) << "keeps moving after the release";
    // Ten seconds of frames. The velocity must reach exactly zero and not just become small, and
    // the glide may not carry the content past its end.
    f.s.scene.Step(600, 1.f / 60.f);
    EXPECT_EQ(f.scroll->velocity().y, 0) << "comes to rest";
    EXPECT_LE(f.content->anchoredPosition().y, 800.01f);
}

TEST(ScrollRect, TheMouseWheelFlingsTheListOverItOnly) {
    ScrollFixture f;
    f.scroll->inertia = true;
    auto* input = f.s.scene.AddSystem<engine::Input>();
    // Sends a pointer move and then a wheel turn, in that order, because the turn applies to
    // whatever lies under the last known position. One step then lets the scene handle both.
    const auto wheel = [&](Vector2 at, float notches) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = static_cast<int>(at.x);
        motion.motion.y = 1280 - static_cast<int>(at.y);  // the window counts from the top
        input->OnEvent(motion);
        SDL_Event turn{};
        turn.type = SDL_MOUSEWHEEL;
        turn.wheel.preciseY = notches;
        turn.wheel.y = static_cast<int>(notches);
        input->OnEvent(turn);
        f.s.scene.Step(1, 1.f / 60.f);
    };
    wheel(kCentre, -1);  // towards the user: further down the list
    f.s.scene.Step(5, 1.f / 60.f);
    const float early = f.content->anchoredPosition().y;
    EXPECT_GT(early, 0) << "the content moves up";
    f.s.scene.Step(20, 1.f / 60.f);
    EXPECT_GT(f.content->anchoredPosition().y, early) << "and keeps going after the turn";
    f.s.scene.Step(600, 1.f / 60.f);
    EXPECT_EQ(f.scroll->velocity().y, 0) << "comes to rest";
    // The list has come to rest, so the comparison after the next turn can be exact.
    const float rest = f.content->anchoredPosition().y;

    // The viewport ends 200 above the centre, so this point lies another 200 beyond it.
    wheel(kCentre + Vector2{0, 400}, 3);  // above the viewport
    f.s.scene.Step(30, 1.f / 60.f);
    EXPECT_EQ(f.content->anchoredPosition().y, rest) << "a turn outside the list does not move it";

    wheel(kCentre, 10);
    f.s.scene.Step(600, 1.f / 60.f);
    EXPECT_NEAR(f.content->anchoredPosition().y, 0, 0.01f) << "away from the user: back to the top, clamped";
}

}  // namespace
}  // namespace uitest
