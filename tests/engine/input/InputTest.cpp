// Input phases across frames, the mouse presented as the first touch, synthetic touch-mouse events
// dropped, the back key, and the launcher's 80-pixel drag threshold measured from the first touch.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Each test gets a fresh scene and its own SDL event queue. The pump is added first because Input
// is constructed with a pointer to it. The 720 x 1280 screen is the base of the expected pixel
// values below. TearDown runs before the fixture's members are destroyed, so the systems are
// destroyed after SDL_Quit.
struct InputTest : ::testing::Test {
    Scene scene;
    EventPump* pump = nullptr;
    Input* input = nullptr;
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Screen::SetSize(720, 1280);
        pump = scene.AddSystem<EventPump>();
        input = scene.AddSystem<Input>(pump);
    }
    void TearDown() override { SDL_Quit(); }
};

// What one frame must show. An empty phase means no touch is expected, and the position and delta
// are then not compared.
struct Expect {
    bool down, held, up;
    int touches;
    std::optional<TouchPhase> phase;  // of the first touch
    Vector2 position, delta;
};

// The rows are consecutive frames of one scene, not separate cases: each starts from the state the
// row before left, so inserting or reordering rows changes what the later ones must expect.
TEST_F(InputTest, TheMouseIsTheFirstTouchThroughPressHoldMoveAndRelease) {
    struct Step {
        std::function<void()> script;
        Expect expect;
    };
    const Step steps[] = {
        {[] {
             ScriptedInput::Press({100, 200});
         },
         {true, true, false, 1, TouchPhase::Began, {100, 200}, {0, 0}}},
        {[] {}, {false, true, false, 1, TouchPhase::Stationary, {100, 200}, {0, 0}}},
        {[] {
             // The delta is measured from the last frame's position: (150, 260) - (100, 200) =
             // (50, 60).
             ScriptedInput::Move({150, 260});
         },
         {false, true, false, 1, TouchPhase::Moved, {150, 260}, {50, 60}}},
        {[] {
             // Two moves in one frame merge into one: the touch ends at the second position, and
             // the delta runs from the last frame's (150, 260) to (140, 280), which is (-10, 20),
             // not from the point in between.
             ScriptedInput::Move({150, 270});
             ScriptedInput::Move({140, 280});
         },
         {false, true, false, 1, TouchPhase::Moved, {140, 280}, {-10, 20}}},
        {[] {}, {false, true, false, 1, TouchPhase::Stationary, {140, 280}, {0, 0}}},
        {[] { ScriptedInput::Release(); }, {false, false, true, 1, TouchPhase::Ended, {140, 280}, {0, 0}}},
        {[] {}, {false, false, false, 0, std::nullopt, {}, {}}},
        // A press and a release queued together still take two frames, like a quick tap.
        {[] {
             ScriptedInput::Press({5, 6});
             ScriptedInput::Release();
         },
         {true, true, false, 1, TouchPhase::Began, {5, 6}, {0, 0}}},
        {[] {}, {false, false, true, 1, TouchPhase::Ended, {5, 6}, {0, 0}}},
    };
    int frame = 0;
    for (const Step& s : steps) {
        // Queued before the frame runs, since the frame is what takes the input and works out the
        // phases.
        s.script();
        scene.Frame(kFrame);
        const Expect& e = s.expect;
        SCOPED_TRACE("frame " + std::to_string(frame++));
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
        ASSERT_EQ(Input::touchCount(), e.touches);
        // Without a touch there is nothing at index 0 to read.
        if (!e.phase) continue;
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, *e.phase);
        EXPECT_EQ(t.position, e.position);
        EXPECT_EQ(t.deltaPosition, e.delta);
        // -1 marks the touch made from the mouse; real fingers are numbered from 0.
        EXPECT_EQ(t.fingerId, -1);
        EXPECT_EQ(Input::mousePosition().xy(), e.position);
    }
    EXPECT_FALSE(Input::GetMouseButton(1));
}

// Builds a left-button event in window pixels, with y counted from the top. A `which` of
// SDL_TOUCH_MOUSEID marks a press that SDL made up from a finger; the tests use 0 for a real
// mouse.
SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, with y growing downwards, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, PlatformEventsDropTheTouchesSyntheticMouseAndFlipY) {
    // A finger comes twice: as a finger event and as a synthetic mouse press. Only one touch counts.
    SDL_Event f = Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
    // The same spot as the finger in window pixels: 0.25 * 720 = 180 and 0.75 * 1280 = 960.
    SDL_Event synthetic = MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 180, 960);
    SDL_PushEvent(&f);
    SDL_PushEvent(&synthetic);
    scene.Frame(kFrame);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    // The finger gets the engine's own number, counted from 0, and not SDL's 77.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, (Vector2{180, 320})) << "normalised, y from the bottom";
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger drives the primary button";

    SDL_Event move = Finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f);
    SDL_PushEvent(&move);
    scene.Frame(kFrame);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // Half the height is 640 from the bottom, and the finger was at 1280 - 960 = 320, so moving up
    // the screen gives a positive delta of 320.
    EXPECT_EQ(t.deltaPosition, (Vector2{0, 320}));
    SDL_Event up = Finger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    SDL_Event syntheticUp = MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 180, 640);
    SDL_PushEvent(&up);
    SDL_PushEvent(&syntheticUp);
    scene.Frame(kFrame);
    // An ended touch stays readable for the frame in which it ended and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    scene.Frame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);

    // A real mouse: window rows count from the top.
    SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 20);
    SDL_PushEvent(&press);
    scene.Frame(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Row 20 from the top is 1280 - 20 = 1260 from the bottom.
    EXPECT_EQ(Input::mousePosition().xy(), (Vector2{10, 1260}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrame) {
    ScriptedInput::BackKey();
    scene.Frame(kFrame);
    EXPECT_TRUE(Input::GetBackKeyDown());
    scene.Frame(kFrame);
    EXPECT_FALSE(Input::GetBackKeyDown()) << "its release shows in the next frame";
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Back));
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    // Escape counts as the back key too. No key-up is pushed in this test, so the key stays held
    // to the end while its "down" lasts one frame.
    esc.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&esc);
    scene.Frame(kFrame);
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    esc.key.repeat = 1;  // a held key repeating is no new press
    SDL_PushEvent(&esc);
    scene.Frame(kFrame);
    EXPECT_FALSE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, LosingFocusCancelsTouchesAndReleasesTheMouse) {
    ScriptedInput::Press({50, 50});
    ScriptedInput::FingerDown(3, {300, 300});
    scene.Frame(kFrame);
    ASSERT_EQ(Input::touchCount(), 2);
    // The mouse takes index 0 and the finger follows it. Index and id differ here: the touch at
    // index 1 has finger id 0, and the scripted id 3 does not show.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    scene.Frame(kFrame);
    // Losing focus ends a touch as Canceled and not as Ended, so a game can tell it from a lift,
    // yet the mouse button still reports its release. No up event is queued for either one.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    scene.Frame(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
}

// The size is static, so it would carry over into later tests if SetUp did not set it again.
TEST_F(InputTest, WindowResizesReachTheScreen) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 540;
    resize.window.data2 = 960;
    SDL_PushEvent(&resize);
    scene.Frame(kFrame);
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(Screen::height, 960);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

// The launcher's reading of a drag: the start is where the first touch came down; the drag is ready
// once it has gone 80 pixels along either axis, and stays ready.
class DragReader : public Component {
public:
    // The flags are set and never cleared, so one reader serves for a single drag.
    Vector2 begin, end;
    bool pressed = false, ready = false, released = false;
    void Update() override {
        // Either sign of a new press starts the drag. Reading touch 0 serves both, because the
        // mouse is presented as a touch as well.
        if (Input::GetMouseButtonDown(0) ||
            (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)) {
            pressed = true;
            begin = Input::GetTouch(0).position;
        }
        // In the release frame the button is no longer held but the ended touch is still counted,
        // so the end point is also read in that last frame.
        if (pressed && (Input::GetMouseButton(0) || Input::touchCount() > 0)) {
            end = Input::GetTouch(0).position;
            // Each axis is compared by itself: (-79, 79) is about 112 pixels long and still not
            // ready, while (-80, 12) is.
            if (std::fabs(end.x - begin.x) >= 80 || std::fabs(end.y - begin.y) >= 80) ready = true;
        }
        if (Input::GetMouseButtonUp(0)) released = true;
    }
};

struct DragCase {
    Vector2 drag;
    bool ready;
};

class DragThreshold : public InputTest, public ::testing::WithParamInterface<DragCase> {};

// The press is scripted and the moves are window events, yet both must drive the same mouse touch.
// The reader has to keep the press position as its start while the touch moves in steps.
TEST_P(DragThreshold, IsMeasuredFromTheFirstTouch) {
    auto* reader = scene.CreateGameObject("Launcher")->AddComponent<DragReader>();
    const Vector2 start{360, 300};
    ScriptedInput::Press(start);
    scene.Frame(kFrame);
    // Through the window's own events, in four moves (window rows count from the top).
    for (int i = 1; i <= 4; ++i) {
        SDL_Event m{};
        m.type = SDL_MOUSEMOTION;
        m.motion.which = 0;
        // The cast cuts off fractions on the way, for a drag of 79: 360 + 79 / 4 = 379.75 becomes
        // 379. The fourth step is a whole number, 439, so the end point is exact and can be
        // compared for equality. Drags with fractions would break that.
        m.motion.x = static_cast<int>(start.x + GetParam().drag.x * i / 4);
        m.motion.y = static_cast<int>(Screen::height - (start.y + GetParam().drag.y * i / 4));
        SDL_PushEvent(&m);
        scene.Frame(kFrame);
    }
    ScriptedInput::Release();
    scene.Frame(kFrame);
    EXPECT_TRUE(reader->released);
    EXPECT_EQ(reader->begin, start);
    EXPECT_EQ(reader->end, start + GetParam().drag);
    EXPECT_EQ(reader->ready, GetParam().ready);
}

// The values lie one pixel below and exactly on the threshold, on both axes and in both
// directions, so a strict comparison or a missing absolute value would fail here.
INSTANTIATE_TEST_SUITE_P(Drags, DragThreshold,
                         ::testing::Values(DragCase{{79, 0}, false}, DragCase{{80, 0}, true}, DragCase{{0, 79}, false},
                                           DragCase{{0, -80}, true}, DragCase{{-79, 79}, false},
                                           DragCase{{-80, 12}, true}, DragCase{{-79, -79}, false}));

}  // namespace
