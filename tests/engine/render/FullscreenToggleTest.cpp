// F11 and Alt+Enter from an input script switch the game's window in and out of the desktop's full
// screen and store the choice; with no window they do nothing. SDL's dummy video driver keeps the
// window's full-screen flag as a desktop's does.
#include "engine/render/FullscreenToggle.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/store/PlayerPrefs.h"
#include "support/TempStore.h"
#include "support/WindowEvents.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A scene that plays `script` into its input, with the platform's events and the toggle reading the keys.
struct ScriptedScene {
    explicit ScriptedScene(const std::string& script) {
        EXPECT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        std::string error;
        std::optional<engine::InputScript> parsed = engine::InputScript::Parse(script, error);
        EXPECT_TRUE(parsed) << error;
        if (parsed) scene.AddSystem<engine::InputScriptPlayer>(std::move(*parsed), engine::InputScriptPlayer::Hooks{});
        scene.AddSystem<engine::Input>(scene.AddSystem<engine::EventPump>());
        scene.AddSystem<engine::FullscreenToggle>();
    }
    engine::Scene scene;
};

bool WindowFlagSet(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

TEST(FullscreenToggle, F11AndAltEnterSwitchTheWindowAndTheLastSwitchIsStored) {
    TempStore store;
    engine::Window window("fullscreen test");
    ASSERT_TRUE(window.IsOpen());
    ASSERT_FALSE(WindowFlagSet(window.sdlWindow()));
    // Each key in its own frame; after each, whether the window fills the screen and what is stored.
    const struct {
        const char* line;
        bool fullscreen;
        const char* stored;
    } steps[] = {
        {"10 key f11", true, "1"},  {"20 key alt+enter", false, "0"}, {"30 key alt+enter", true, "1"},
        {"40 key f11", false, "0"}, {"50 key back", false, "0"},      {"60 key f11", true, "1"},
    };
    std::string script;
    for (const auto& s : steps) script += std::string(s.line) + "\n";
    ScriptedScene run(script);
    int frame = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        const int at = std::stoi(s.line);
        run.scene.Step(at + 1 - frame, kFrame);
        frame = at + 1;
        EXPECT_EQ(WindowFlagSet(window.sdlWindow()), s.fullscreen);
        EXPECT_EQ(engine::FullscreenToggle::IsOn(), s.fullscreen);
        EXPECT_EQ(engine::PlayerPrefs::GetString(engine::FullscreenToggle::kPreference), s.stored);
        EXPECT_EQ(engine::FullscreenToggle::Remembered(), s.fullscreen);
    }
    store.Reopen();
    EXPECT_TRUE(engine::FullscreenToggle::Remembered()) << "the next start opens on the full screen";
}

TEST(FullscreenToggle, EnterAloneOrAltAloneSwitchesNothing) {
    TempStore store;
    engine::Window window("fullscreen test");
    ASSERT_TRUE(window.IsOpen());
    ScriptedScene run("");
    for (engine::KeyCode key : {engine::KeyCode::Return, engine::KeyCode::LeftAlt, engine::KeyCode::RightAlt}) {
        engine::ScriptedInput::KeyDown(key);
        engine::ScriptedInput::KeyUp(key);
        run.scene.Step(3, kFrame);
    }
    EXPECT_FALSE(WindowFlagSet(window.sdlWindow()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(engine::FullscreenToggle::kPreference));
}

// On the full screen the game is laid out on the drawing area, a portrait strip between bands, even
// when the window's own size events come frames after the switch.
TEST(FullscreenToggle, OnTheFullScreenTheGameIsLaidOutOnTheLetterboxedArea) {
    TempStore store;
    ScriptedScene run("10 key f11\n");
    engine::RendererOptions options;
    options.title = "fullscreen test";
    auto* renderer = run.scene.AddSystem<engine::Renderer>(run.scene, options);
    ASSERT_TRUE(renderer->IsReady());
    SDL_Window* window = engine::Window::Main();
    ASSERT_NE(window, nullptr);
    run.scene.Step(20, kFrame);
    ASSERT_TRUE(engine::FullscreenToggle::IsOn());
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    ASSERT_GT(width, height) << "the dummy driver's desktop is landscape";
    const int area = static_cast<int>(static_cast<float>(height) * engine::Window::kMaxAspect);
    EXPECT_EQ(engine::Screen::width, area);
    EXPECT_EQ(engine::Screen::height, height);
    // A window manager's late word on the window's size does not move the game's screen.
    ASSERT_TRUE(testsupport::SendWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, width, height));
    run.scene.Step(1, kFrame);
    EXPECT_EQ(engine::Screen::width, area);
    EXPECT_EQ(engine::Screen::height, height);
}

TEST(FullscreenToggle, WithNoWindowTheKeysDoNothingAndStoreNothing) {
    TempStore store;
    ASSERT_EQ(engine::Window::Main(), nullptr);
    ScriptedScene run("5 key f11\n10 key alt+enter\n");
    run.scene.Step(20, kFrame);
    EXPECT_FALSE(engine::FullscreenToggle::IsOn());
    EXPECT_FALSE(engine::FullscreenToggle::Set(true));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(engine::FullscreenToggle::kPreference));
}

}  // namespace
