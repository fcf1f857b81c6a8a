// The window's minimise, restore and focus as the application pause: whatever mix of the platform's
// window events a move to the background brings, every component hears one pause and, on the return,
// one resume, in the frame the events are read.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/ApplicationPause.h"
#include "engine/input/EventPump.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "support/WindowEvents.h"

using namespace engine;
using testsupport::WindowEvent;

namespace {

constexpr float kFrame = 1.0f / 60;

// Keeps the calls in order, so a doubled pause shows up as an extra entry and not as the same
// final state.
class PauseListener : public Component {
public:
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// A scene with the event pump and the pause system, fed through SDL's own event queue. SDL starts
// with its events alone, so no real window is needed.
struct ApplicationPauseTest : ::testing::Test {
    Scene scene;
    ApplicationPause* pause = nullptr;
    PauseListener* listener = nullptr;
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops whatever is already queued, so the first frame reads nothing a test did not push.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        auto* pump = scene.AddSystem<EventPump>();
        pause = scene.AddSystem<ApplicationPause>(scene, *pump);
        listener = scene.CreateGameObject("Listener")->AddComponent<PauseListener>();
        // One frame before the first event, so the listener is part of a running scene when the
        // test begins.
        scene.Frame(kFrame);
    }
    void TearDown() override { SDL_Quit(); }
};

SDL_Event AppEvent(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST_F(ApplicationPauseTest, EachMoveToTheBackgroundAndBackReachesComponentsOnce) {
    using Frames = std::vector<std::vector<SDL_Event>>;  // the events of each frame
    const SDL_Event minimised = WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                    restored = WindowEvent(SDL_WINDOWEVENT_RESTORED), hidden = WindowEvent(SDL_WINDOWEVENT_HIDDEN),
                    shown = WindowEvent(SDL_WINDOWEVENT_SHOWN), focusLost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                    focusGained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The heard list is the full run of calls, true for a pause. In the X11 row three leaving
    // events share the first frame and give one pause, an empty frame adds nothing, and three
    // returning events give one resume: {true, false}.
    const struct {
        const char* name;
        Frames frames;
        std::vector<bool> heard;
    } cases[] = {
        {"minimise, restore", {{minimised}, {restored}}, {true, false}},
        {"as X11 minimises and restores",
         {{focusLost, minimised, hidden}, {}, {shown, restored, focusGained}},
         {true, false}},
        {"focus lost and back twice",
         {{focusLost}, {focusGained}, {focusLost}, {focusGained}},
         {true, false, true, false}},
        {"away and back in one frame", {{minimised, restored}}, {true, false}},
        {"a phone's background and foreground",
         {{AppEvent(SDL_APP_DIDENTERBACKGROUND)}, {AppEvent(SDL_APP_DIDENTERFOREGROUND)}},
         {true, false}},
        {"a window opening: no return without a leave", {{shown, focusGained, restored}}, {}},
        {"moved, resized, exposed: nothing",
         {{WindowEvent(SDL_WINDOWEVENT_MOVED), WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED),
           WindowEvent(SDL_WINDOWEVENT_EXPOSED)}},
         {}},
        {"still away", {{minimised}, {focusLost}, {hidden}}, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The listener serves all cases, so what the last one left must go first.
        listener->heard.clear();
        for (const auto& frame : c.frames) {
            // Copied from the table, because SDL_PushEvent takes a pointer to an event that is not
            // const. It returns 1 when the event was queued.
            for (SDL_Event event : frame) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            scene.Frame(kFrame);
        }
        EXPECT_EQ(listener->heard, c.heard);
        // The last call heard tells the state: {true} means still away, while {true, false} or
        // nothing at all means in front.
        EXPECT_EQ(pause->InBackground(), !c.heard.empty() && c.heard.back());
        // Brings the application back, so that a following case starts from the front. The resume
        // this causes is thrown away by the clear at the top of the loop.
        if (pause->InBackground()) {
            SDL_Event back = restored;
            SDL_PushEvent(&back);
            scene.Frame(kFrame);
        }
    }
}

// A script's window lines are the platform's events of their own frame.
TEST_F(ApplicationPauseTest, AScriptMinimisesAndRestoresTheWindowInTheFramesItNames) {
    std::string error;
    auto script = InputScript::Parse("5 window minimise\n9 window restore\n", error);
    // Stops here if the script did not parse, since the next line dereferences the result.
    ASSERT_TRUE(script) << error;
    scene.AddSystem<InputScriptPlayer>(std::move(*script), InputScriptPlayer::Hooks{});
    std::vector<std::pair<int, bool>> heard;  // frame of the script, pause
    // Counted from 1, as the script counts its frames. It runs three frames past the script's last
    // line, so a late or repeated call would be caught.
    for (int frame = 1; frame <= 12; ++frame) {
        // Whatever the listener has gained during this frame is noted with the frame's number.
        const std::size_t before = listener->heard.size();
        scene.Frame(kFrame);
        for (std::size_t i = before; i < listener->heard.size(); ++i) heard.emplace_back(frame, listener->heard[i]);
    }
    // The pause is heard in frame 5 itself and not in frame 6: the script's event is pushed and
    // read within one frame.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{5, true}, {9, false}}));
}

}  // namespace
