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
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "support/TempFolder.h"
#include "support/WindowEvents.h"

namespace {

using engine::InputScript;
using engine::Vector2;
using Kind = InputScript::Event::Kind;

// Parse turns a line into one or more events and hands them back ordered by frame, not by where
// the lines stand: the screenshot of frame 20 is written above the tap of frame 10 yet comes
// third. Events of one frame keep the order of their lines, as the minimise and the expect of
// frame 70 show.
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
    // Has to be an ASSERT: the optional is dereferenced from here on, and the parse error is the
    // useful message when it is empty.
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->seed, 7u);
    EXPECT_FLOAT_EQ(script->screen.x, 360);
    EXPECT_TRUE(script->screenGiven);
    // The loop below compares the position whatever the kind, so an event that has none must hold
    // 0, 0.
    struct Want {
        Kind kind;
        std::int64_t frame;
        float x, y;
    };
    // The tap at frame 10 is a down at 10 and an up at 11 in the same place. The drag from 0,0 to
    // 30,60 over 3 frames is a down at 30, then moves at 31, 32 and 33, a third of the way each
    // (10,20 then 20,40 then 30,60), and an up at 34 where the last move ended.
    const Want want[] = {{Kind::Down, 10, 100, 200}, {Kind::Up, 11, 100, 200},   {Kind::Screenshot, 20, 0, 0},
                         {Kind::Down, 30, 0, 0},     {Kind::Move, 31, 10, 20},   {Kind::Move, 32, 20, 40},
                         {Kind::Move, 33, 30, 60},   {Kind::Up, 34, 30, 60},     {Kind::Key, 40, 0, 0},
                         {Kind::Down, 50, 1, 2},     {Kind::Move, 51, 3, 4},     {Kind::Up, 52, 5, 6},
                         {Kind::Show, 60, 0, 0},     {Kind::Minimise, 70, 0, 0}, {Kind::Expect, 70, 0, 0},
                         {Kind::Restore, 80, 0, 0}};
    // Compared before the loop, which indexes the events by the table's length.
    ASSERT_EQ(script->events.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(script->events[i].kind, want[i].kind);
        EXPECT_EQ(script->events[i].frame, want[i].frame);
        EXPECT_FLOAT_EQ(script->events[i].position.x, want[i].x);
        EXPECT_FLOAT_EQ(script->events[i].position.y, want[i].y);
    }
    // The argument of a screenshot, show or expect line lands in the same field, file.
    EXPECT_EQ(script->events[2].file, "b.png");
    EXPECT_EQ(script->events[12].file, "UITipGuide");
    EXPECT_EQ(script->events[14].file, "UIHome");
    EXPECT_EQ(script->events[14].line, 14) << "the line of the text, for messages";
    EXPECT_EQ(script->events[0].line, 6);
}

// The names the error lines list, in the order a script's reader finds them.
constexpr const char* kKeyNames =
    "back, up, down, left, right, enter, space, tab, f, d, f11, alt, shift, alt+enter, shift+tab";
// The pad, paddown and padup messages share this list and are compared as whole strings, so a
// change to the names or their order in the parser has to be made here too.
constexpr const char* kButtonNames = "a, b, x, y, back, start, lb, rb, up, down, left, right";

// For these texts Parse gives back an empty optional and fills error with the line number and the
// reason. A wrong number of values is reported as such, even where the values themselves would do:
// 'padup a b' fails although a and b are both buttons.
TEST(InputScriptTest, TheFirstBadLineIsRefusedWithItsNumber) {
    const struct {
        const char* text;
        // A std::string because some messages are joined from the name lists at run time, which a
        // const char* could not own.
        std::string error;
    } bad[] = {
        {"10 tap 1 2\n\n12 jump 3 4\n", "line 3: unknown command 'jump'"},
        {"x tap 1 2\n", "line 1: a line starts with a frame number from 1, not 'x'"},
        {"0 tap 1 2\n", "line 1: a line starts with a frame number from 1, not '0'"},
        {"5 tap 1\n", "line 1: tap takes 2 values"},
        {"5 tap 1 y\n", "line 1: tap takes a position x y in pixels"},
        {"5 move nan 2\n", "line 1: move takes a position x y in pixels"},
        {"# ok\n5 drag 1 2 3 4 0\n", "line 2: drag takes x1 y1 x2 y2 and a frame count from 1 to 600"},
        {"5 drag 1 2 3 4 100000000\n", "line 1: drag takes x1 y1 x2 y2 and a frame count from 1 to 600"},
        {"5 key home\n", std::string("line 1: key takes ") + kKeyNames + ", not 'home'"},
        {"5 key alt+f4\n", std::string("line 1: key takes ") + kKeyNames + ", not 'alt+f4'"},
        {"5 keydown\n", "line 1: keydown takes 1 value"},
        {"5 keyup esc\n", std::string("line 1: keyup takes ") + kKeyNames + ", not 'esc'"},
        {"5 pad z\n", std::string("line 1: pad takes ") + kButtonNames + ", not 'z'"},
        {"5 paddown enter\n", std::string("line 1: paddown takes ") + kButtonNames + ", not 'enter'"},
        {"5 padup a b\n", "line 1: padup takes 1 value"},
        {"5 stick 0\n", "line 1: stick takes 2 values"},
        {"5 stick 1.5 0\n", "line 1: stick takes x y, each from -1 to 1"},
        {"5 stick 0 nan\n", "line 1: stick takes x y, each from -1 to 1"},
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

// The kinds share the fields of Event: key lines fill keys, pad lines fill button, and a stick
// line keeps its x and y in position, where a touch keeps its pixels.
TEST(InputScriptTest, KeysAndGamepadLinesNameTheirKeysButtonsAndStick) {
    using engine::GamepadButton;
    using engine::KeyCode;
    std::string error;
    const auto script = InputScript::Parse(
        "10 key enter\n11 key shift+tab\n12 keydown left\n40 keyup left\n"
        "50 pad a\n51 paddown rb\n52 padup rb\n53 pad down\n60 stick -0.75 0.5\n61 stick 0 0\n",
        error);
    ASSERT_TRUE(script) << error;
    struct Want {
        Kind kind;
        std::int64_t frame;
        // A list because one key line can press a combination; shift+tab gives LeftShift before
        // Tab, and the comparison minds that order.
        std::vector<KeyCode> keys;
        // The key and stick rows have no button and carry A as a filler.
        GamepadButton button;
        Vector2 stick;
    };
    const Want want[] = {
        {Kind::Key, 10, {KeyCode::Return}, GamepadButton::A, {}},
        {Kind::Key, 11, {KeyCode::LeftShift, KeyCode::Tab}, GamepadButton::A, {}},
        {Kind::KeyDown, 12, {KeyCode::LeftArrow}, GamepadButton::A, {}},
        {Kind::KeyUp, 40, {KeyCode::LeftArrow}, GamepadButton::A, {}},
        {Kind::Pad, 50, {}, GamepadButton::A, {}},
        {Kind::PadDown, 51, {}, GamepadButton::RightShoulder, {}},
        {Kind::PadUp, 52, {}, GamepadButton::RightShoulder, {}},
        {Kind::Pad, 53, {}, GamepadButton::DPadDown, {}},
        {Kind::Stick, 60, {}, GamepadButton::A, {-0.75f, 0.5f}},
        {Kind::Stick, 61, {}, GamepadButton::A, {0, 0}},
    };
    ASSERT_EQ(script->events.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const InputScript::Event& e = script->events[i];
        EXPECT_EQ(e.kind, want[i].kind);
        EXPECT_EQ(e.frame, want[i].frame);
        EXPECT_EQ(e.keys, want[i].keys);
        // Passes over the filler A; what button holds in a key or stick event is left unchecked.
        if (e.kind == Kind::Pad || e.kind == Kind::PadDown || e.kind == Kind::PadUp) {
            EXPECT_EQ(e.button, want[i].button);
        }
        // For the key and pad rows this checks that position stays at zero.
        EXPECT_EQ(e.position, want[i].stick);
    }
}

// Played, a key line is a press and a let-go a frame later; keydown and keyup hold a key over the
// frames between; the pad lines do the same with the pad's buttons, and a stick line stays.
TEST(InputScriptPlayerTest, KeyAndPadLinesPressAndLetGoInTheirFrames) {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    using engine::Input;
    using engine::KeyCode;
    std::string error;
    // The stick line of frame 9 stands below a line of frame 10, so playing it in time depends on
    // the events being ordered by frame.
    auto script = InputScript::Parse(
        "2 key tab\n3 keydown left\n5 keyup left\n7 pad a\n8 paddown y\n"
        "10 padup y\n9 stick 0.8 -0.6\n",
        error);
    ASSERT_TRUE(script) << error;
    // The scripted input is static and outlives a scene, so frames left by an earlier test would
    // otherwise be played into this one.
    engine::ScriptedInput::Clear();
    engine::Scene scene;
    scene.AddSystem<Input>();
    // The script is moved into the player and must not be read again below.
    scene.AddSystem<engine::InputScriptPlayer>(std::move(*script), engine::InputScriptPlayer::Hooks{});
    // What Input reports once a frame has run. The down and up fields are true just in the frame
    // of the change, the held ones from the frame of the press to the one before the release.
    struct Frame {
        bool tabDown, tabUp, leftHeld, aDown, aUp, yHeld;
        float stickX;
    };
    // keydown left at 3 and keyup left at 5 make leftHeld true in frames 3 and 4 and false in 5.
    // The Tab line of frame 2 goes down in 2 and up in 3, and pad a at 7 goes up in 8, the same
    // frame in which y goes down.
    const Frame want[] = {
        {false, false, false, false, false, false, 0},     // 1
        {true, false, false, false, false, false, 0},      // 2
        {false, true, true, false, false, false, 0},       // 3
        {false, false, true, false, false, false, 0},      // 4
        {false, false, false, false, false, false, 0},     // 5
        {false, false, false, false, false, false, 0},     // 6
        {false, false, false, true, false, false, 0},      // 7
        {false, false, false, false, true, true, 0},       // 8
        {false, false, false, false, false, true, 0.8f},   // 9
        {false, false, false, false, false, false, 0.8f},  // 10
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        // Script frames count from 1, so row i is compared after frame i + 1 has run.
        scene.Step(1, 1.0f / 60);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Tab), want[i].tabDown);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Tab), want[i].tabUp);
        EXPECT_EQ(Input::GetKey(KeyCode::LeftArrow), want[i].leftHeld);
        EXPECT_EQ(Input::GetButtonDown(GamepadButton::A), want[i].aDown);
        EXPECT_EQ(Input::GetButtonUp(GamepadButton::A), want[i].aUp);
        EXPECT_EQ(Input::GetButton(GamepadButton::Y), want[i].yHeld);
        EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), want[i].stickX);
    }
    // Read after frame 10: the stick line of frame 9 still holds, and y keeps the sign it was
    // written with.
    EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftY), -0.6f);
}

// A script may come from someone else: its screenshots name new PNG files under the folder the program
// runs in, never a path out of it.
TEST(InputScriptTest, AScreenshotNamesARelativePngPathWithoutDotDot) {
    // A '..' is refused as a whole part of the path, so a..b.png is taken while shots/.. is not.
    // The ending must be .png with a name before it, which rules out home.PNG.txt and a bare .png.
    // The last row is refused for the escape character inside an otherwise fitting name.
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
        // The rule can also be asked without a script, and has to give the same verdict as Parse.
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
    // The record counts y from the top while the scripted input counts it from the bottom, so the
    // height matters: the press at 1180 below is written as 1280 - 1180 = 100.
    engine::Screen::SetSize(720, 1280);
    engine::ScriptedInput::Clear();
    {
        // The scene lives in an inner block so that the recorder is gone before its file is read
        // back.
        engine::Scene scene;
        scene.AddSystem<engine::Input>();
        scene.AddSystem<engine::InputRecorder>(path, 9u);
        // Two idle frames first, which makes frame 3 the first one with scripted input.
        scene.Step(2, 1.0f / 60);
        // Four frames are queued here: the press for frame 3, the move for 4, the release for 5
        // and the back key for 6.
        engine::ScriptedInput::Press({100, 1180});
        engine::ScriptedInput::NextFrame();
        engine::ScriptedInput::Move({130, 1150});
        engine::ScriptedInput::NextFrame();
        engine::ScriptedInput::Release();
        engine::ScriptedInput::NextFrame();
        engine::ScriptedInput::BackKey();
        // Runs frames 3 to 8, so two frames without input follow the back key.
        scene.Step(6, 1.0f / 60);
    }
    std::ifstream in(path);
    // istreambuf_iterator reads the file byte for byte, line ends included, where istream_iterator
    // would skip whitespace.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error << "\n" << text;
    EXPECT_EQ(script->seed, 9u);
    EXPECT_FLOAT_EQ(script->screen.y, 1280);
    // One event for each scripted action: the idle frames before and after leave none behind.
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

// Keys and pad buttons held over frames are recorded as they went down and up, and the stick where
// it moved, so the record replays the same holds.
TEST(InputRecorderTest, WritesKeysAndPadButtonsDownAndUpAndTheSticksMoves) {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    using engine::KeyCode;
    using engine::ScriptedInput;
    testsupport::TempFolder folder;
    const std::string path = (folder.Path() / "record.txt").string();
    ScriptedInput::Clear();
    {
        engine::Scene scene;
        scene.AddSystem<engine::Input>();
        scene.AddSystem<engine::InputRecorder>(path, 3u);
        // One idle frame, so what is queued below starts in frame 2.
        scene.Step(1, 1.0f / 60);
        ScriptedInput::KeyDown(KeyCode::LeftArrow);
        ScriptedInput::PadDown(GamepadButton::X);
        ScriptedInput::PadAxis(GamepadAxis::LeftX, -0.5f);
        ScriptedInput::NextFrame();
        // The second NextFrame leaves frame 3 empty: key, button and stick stay as they were, and
        // the record gets no line for that frame.
        ScriptedInput::NextFrame();
        ScriptedInput::KeyUp(KeyCode::LeftArrow);
        ScriptedInput::PadUp(GamepadButton::X);
        ScriptedInput::PadAxis(GamepadAxis::LeftX, 0);
        ScriptedInput::NextFrame();
        // Down and up within the same frame, frame 5, are written as a single key line, with
        // Escape under its script name, back.
        ScriptedInput::KeyDown(KeyCode::Escape);
        ScriptedInput::KeyUp(KeyCode::Escape);
        scene.Step(6, 1.0f / 60);
    }
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The line end in front ties the match to the start of a line, so a frame 12 could not pass
    // for frame 2. Within a frame the order is keys, pad buttons, stick, and a stick line gives
    // both axes although just x was moved.
    EXPECT_NE(text.find("\n2 keydown left\n2 paddown x\n2 stick -0.5 0\n4 keyup left\n4 padup x\n4 stick 0 0\n"
                        "5 key back\n"),
              std::string::npos)
        << text;
    std::string error;
    // The search covers a part of the record; parsing shows that the rest of it, such as its
    // opening lines, is a valid script too.
    EXPECT_TRUE(InputScript::Parse(text, error)) << error;
}

// A move to the background and back is recorded as the window minimised and restored, in the frames
// the game heard them, so the replay pauses and resumes where the game did.
TEST(InputRecorderTest, WritesTheMovesToTheBackgroundAsTheWindowMinimisedAndRestored) {
    // The window events travel through SDL's event queue, so its events subsystem has to be
    // running before they are sent.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    testsupport::TempFolder folder;
    const std::string path = (folder.Path() / "record.txt").string();
    {
        engine::Scene scene;
        auto* pump = scene.AddSystem<engine::EventPump>();
        auto* pause = scene.AddSystem<engine::ApplicationPause>(scene, *pump);
        // Here the recorder is also given the ApplicationPause, which the tests above do without
        // because they never leave the foreground.
        scene.AddSystem<engine::InputRecorder>(path, 1u, pause);
        scene.Step(3, 1.0f / 60);
        // Losing focus and being minimised are both sent between frames 3 and 4, and together they
        // make one line, at frame 4.
        ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED));
        // Runs frames 4 to 8, so the restore sent next is heard in frame 9: frames are still
        // counted while the game is in the background.
        scene.Step(5, 1.0f / 60);
        ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_RESTORED));
        ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        scene.Step(2, 1.0f / 60);
    }
    // Stands after the block so that the scene and its event pump are gone before SDL shuts down.
    SDL_Quit();
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The two lines must be neighbours, so a separate line for the loss or return of focus would
    // break the match.
    EXPECT_NE(text.find("\n4 window minimise\n9 window restore\n"), std::string::npos) << text;
}

}  // namespace
