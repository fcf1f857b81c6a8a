// The input script format: what each line becomes, the first bad line refused with its number, and
// the recorder writing a game's input (and its moves to the background) in that format.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <iterator>

#include "engine/core/Scene.h"
#include "engine/input/ApplicationPause.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "support/TempFolder.h"
#include "support/WindowEvents.h"

namespace {

using engine::InputScript;
using Kind = InputScript::Event::Kind;

TEST(InputScriptTest, TapsDragsKeysWindowMovesScreenshotsAndChecksBecomeFrameStampedEvents) {
    std::string error;
    const auto script = InputScript::Parse(
        "# a comment\n"
        "seed 7\n"
        "screen 360 640\n"
        "\n"
        "20 screenshot b.png\n"
        "10 tap 100 200   # trailing comment\n"
        "30 drag 0 0 30 60 3\n"
        "40 key back\n"
        "50 down 1 2\n51 move 3 4\n52 up 5 6\n"
        "60 show UITipGuide\n"
        "70 window minimise\n70 expect UIHome\n80 window restore\n",
        error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->seed, 7u);
    EXPECT_FLOAT_EQ(script->screen.x, 360);
    EXPECT_TRUE(script->screenGiven);
    struct Want {
        Kind kind;
        std::int64_t frame;
        float x, y;
    };
    const Want want[] = {{Kind::Down, 10, 100, 200}, {Kind::Up, 11, 100, 200},   {Kind::Screenshot, 20, 0, 0},
                         {Kind::Down, 30, 0, 0},     {Kind::Move, 31, 10, 20},   {Kind::Move, 32, 20, 40},
                         {Kind::Move, 33, 30, 60},   {Kind::Up, 34, 30, 60},     {Kind::Key, 40, 0, 0},
                         {Kind::Down, 50, 1, 2},     {Kind::Move, 51, 3, 4},     {Kind::Up, 52, 5, 6},
                         {Kind::Show, 60, 0, 0},     {Kind::Minimise, 70, 0, 0}, {Kind::Expect, 70, 0, 0},
                         {Kind::Restore, 80, 0, 0}};
    ASSERT_EQ(script->events.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(script->events[i].kind, want[i].kind);
        EXPECT_EQ(script->events[i].frame, want[i].frame);
        EXPECT_FLOAT_EQ(script->events[i].position.x, want[i].x);
        EXPECT_FLOAT_EQ(script->events[i].position.y, want[i].y);
    }
    EXPECT_EQ(script->events[2].file, "b.png");
    EXPECT_EQ(script->events[12].file, "UITipGuide");
    EXPECT_EQ(script->events[14].file, "UIHome");
    EXPECT_EQ(script->events[14].line, 14) << "the line of the text, for messages";
    EXPECT_EQ(script->events[0].line, 6);
}

TEST(InputScriptTest, TheFirstBadLineIsRefusedWithItsNumber) {
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"10 tap 1 2\n\n12 jump 3 4\n", "line 3: unknown command 'jump'"},
        {"x tap 1 2\n", "line 1: a line starts with a frame number from 1, not 'x'"},
        {"0 tap 1 2\n", "line 1: a line starts with a frame number from 1, not '0'"},
        {"5 tap 1\n", "line 1: tap takes 2 values"},
        {"5 tap 1 y\n", "line 1: tap takes a position x y in pixels"},
        {"5 move nan 2\n", "line 1: move takes a position x y in pixels"},
        {"# ok\n5 drag 1 2 3 4 0\n", "line 2: drag takes x1 y1 x2 y2 and a frame count from 1 to 600"},
        {"5 drag 1 2 3 4 100000000\n", "line 1: drag takes x1 y1 x2 y2 and a frame count from 1 to 600"},
        {"5 key home\n", "line 1: key takes back, f11, alt+enter, not 'home'"},
        {"5 key alt+f4\n", "line 1: key takes back, f11, alt+enter, not 'alt+f4'"},
        {"seed -1\n", "line 1: seed takes one whole number"},
        {"screen 0 1280\n", "line 1: screen takes a width and a height in pixels from 16 to 8192"},
        {"screen 720 99999\n", "line 1: screen takes a width and a height in pixels from 16 to 8192"},
        {"7\n", "line 1: a frame number needs a command after it"},
        {"7 show\n", "line 1: show takes 1 value"},
        {"7 expect\n", "line 1: expect takes 1 value"},
        {"7 expect UIHome UIOption\n", "line 1: expect takes 1 value"},
        {"7 window close\n", "line 1: window takes minimise or restore, not 'close'"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error));
        EXPECT_EQ(error, c.error);
    }
}

// A script may come from someone else: its screenshots name new PNG files under the folder the program
// runs in, never a path out of it.
TEST(InputScriptTest, AScreenshotNamesARelativePngPathWithoutDotDot) {
    const struct {
        const char* name;
        bool taken;
    } names[] = {
        {"home.png", true},
        {"shots/02-home.png", true},
        {"./a.png", true},
        {"a..b.png", true},
        {"/tmp/home.png", false},
        {"../home.png", false},
        {"shots/../../x.png", false},
        {"shots/..", false},
        {"home.PNG.txt", false},
        {"home", false},
        {".png", false},
        {"a\x1b[31m.png", false},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto script = InputScript::Parse(std::string("5 screenshot ") + c.name + "\n", error);
        EXPECT_EQ(script.has_value(), c.taken) << error;
        EXPECT_EQ(InputScript::IsScreenshotName(c.name), c.taken);
        if (!c.taken) {
            EXPECT_EQ(error,
                      std::string("line 1: screenshot takes a relative .png path without '..' (a new file), not '") +
                          c.name + "'");
        }
    }
}

// What the recorder writes from a game's input is a script that replays the same presses.
TEST(InputRecorderTest, WritesTheSeedTheScreenAndWhatThePlayerDidAsAScript) {
    testsupport::TempFolder folder;
    const std::string path = (folder.Path() / "record.txt").string();
    engine::Screen::SetSize(720, 1280);
    engine::ScriptedInput::Clear();
    {
        engine::Scene scene;
        scene.AddSystem<engine::Input>();
        scene.AddSystem<engine::InputRecorder>(path, 9u);
        scene.Step(2, 1.0f / 60);
        engine::ScriptedInput::Press({100, 1180});
        engine::ScriptedInput::NextFrame();
        engine::ScriptedInput::Move({130, 1150});
        engine::ScriptedInput::NextFrame();
        engine::ScriptedInput::Release();
        engine::ScriptedInput::NextFrame();
        engine::ScriptedInput::BackKey();
        scene.Step(6, 1.0f / 60);
    }
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error << "\n" << text;
    EXPECT_EQ(script->seed, 9u);
    EXPECT_FLOAT_EQ(script->screen.y, 1280);
    ASSERT_EQ(script->events.size(), 4u) << text;
    EXPECT_EQ(script->events[0].kind, Kind::Down);
    EXPECT_EQ(script->events[0].frame, 3);
    EXPECT_FLOAT_EQ(script->events[0].position.y, 100) << "window pixels from the top";
    EXPECT_EQ(script->events[1].kind, Kind::Move);
    EXPECT_FLOAT_EQ(script->events[1].position.x, 130);
    EXPECT_EQ(script->events[2].kind, Kind::Up);
    EXPECT_EQ(script->events[2].frame, 5);
    EXPECT_EQ(script->events[3].kind, Kind::Key);
}

// A move to the background and back is recorded as the window minimised and restored, in the frames
// the game heard them, so the replay pauses and resumes where the game did.
TEST(InputRecorderTest, WritesTheMovesToTheBackgroundAsTheWindowMinimisedAndRestored) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    testsupport::TempFolder folder;
    const std::string path = (folder.Path() / "record.txt").string();
    {
        engine::Scene scene;
        auto* pump = scene.AddSystem<engine::EventPump>();
        auto* pause = scene.AddSystem<engine::ApplicationPause>(scene, *pump);
        scene.AddSystem<engine::InputRecorder>(path, 1u, pause);
        scene.Step(3, 1.0f / 60);
        ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED));
        scene.Step(5, 1.0f / 60);
        ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_RESTORED));
        ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        scene.Step(2, 1.0f / 60);
    }
    SDL_Quit();
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("\n4 window minimise\n9 window restore\n"), std::string::npos) << text;
}

}  // namespace
