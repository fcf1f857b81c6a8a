#include "app/GameApp.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "ads/DefaultConfig.h"
#include "app/ScreenOnTop.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TerminalText.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/RemoteSettings.h"
#include "engine/input/ApplicationPause.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/Screen.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/render/FullscreenToggle.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/UmengGameAgent.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/modes/AutoPlayer.h"
#include "game/modes/DailyAutoPlayer.h"
#include "game/modes/OneShotAutoPlayer.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIFloatDialog.h"
#include "scene/ArtSheet.h"
#include "scene/GameScene.h"

namespace brickfall {
namespace {

bool PrepareDataFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::Debug::LogError("cannot create the data folder " + folder + ": " + ec.message());
        return false;
    }
    return true;
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// A window needs an X11 or Wayland display, or a video driver the user chose for SDL.
bool HasDisplay() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

// The seed of the run: asked for, else the script's, else (when recording, so the record can
// replay it) one from the clock.
std::optional<std::uint32_t> RunSeed(const CommandLine& cl, const std::optional<engine::InputScript>& script) {
    if (cl.seed) return cl.seed;
    if (script && script->seed) return script->seed;
    if (!cl.recordInput.empty()) {
        return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    return std::nullopt;
}

// A script's `show`: the pop-up of that template, opened over the top screen as its opener would.
void ShowPopup(UIControl* control, const std::string& name) {
    if (!control) return;
    // The self-promotion strips are no pop-up and nothing in the game calls for them: by this name
    // both slide in.
    if (name == "UISelfAdBanner") {
        control->ShowBanner(true);
        control->ShowBanner(false);
        return;
    }
    if (UIFloatDialog* popup = UIDialog::Create<UIFloatDialog>(control->canvas, name)) popup->Show(true);
}

// Where no screen takes the back key (the art sheet), it quits the program.
class QuitOnBack : public engine::Component {
public:
    void Update() override {
        if (engine::Input::GetBackKeyDown()) engine::Application::Quit();
    }
};

}  // namespace

const char* const kNoDisplayLine =
    "brickfall: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without a "
    "window use --headless, for example: brickfall --headless --autoplay --frames 3000 --screenshot shot.png\n";

int RunGame(const CommandLine& cl) {
    using namespace engine;
    Debug::SetStderrLevel(cl.verbose ? LogLevel::Info : LogLevel::Warning);
    if (!cl.headless && !HasDisplay()) {
        std::fputs(kNoDisplayLine, stderr);
        return 1;
    }
    std::optional<InputScript> script;
    if (!cl.inputScript.empty()) {
        std::string error;
        script = InputScript::Load(cl.inputScript, error);
        if (!script) {
            std::fprintf(stderr, "brickfall: %s\n", TerminalText::Safe(error).c_str());
            return 2;
        }
    }
    Application::headless = cl.headless;
    Application::persistentDataPath = cl.dataDir.empty() ? Application::DefaultDataPath() : cl.dataDir;
    // A run that saves nothing writes nothing into the folder, not even its log.
    if (!cl.noSave && PrepareDataFolder(Application::persistentDataPath)) {
        Debug::OpenFile(Application::persistentDataPath + "/brickfall.log");
    }
    PlayerPrefs::Open(Application::persistentDataPath,
                      cl.noSave ? PrefsStore::Access::ReadOnly : PrefsStore::Access::Exclusive);
    if (PlayerPrefs::Store().FolderInUse()) {
        // Two games on one folder would each save over the other's progress.
        std::fprintf(stderr,
                     "brickfall: the data folder %s is in use by another brickfall (%s); close that game first, "
                     "or add --headless --no-save to run without saving\n",
                     Application::persistentDataPath.c_str(), PlayerPrefs::Store().FolderHolder().c_str());
        PlayerPrefs::Close();
        Debug::CloseFile();
        return 3;
    }
    if (!cl.assetsDir.empty()) Resources::SetRoot(cl.assetsDir);
    Debug::Log("the game's assets are in " + Resources::Root());
    DeviceSettings device = DeviceSettings::Load(Application::persistentDataPath);
    if (!cl.makerUrl.empty()) device.UseMaker(cl.makerUrl);
    if (!cl.servicesUrl.empty()) device.servicesUrl = cl.servicesUrl;
    if (cl.offline) device.GoOffline();
    DeviceSettings::SetCurrent(device);
    if (!cl.noSave) {
        sdk::AnalyticsLogOptions analytics;
        analytics.folder = Application::persistentDataPath;
        analytics.collectorUrl = device.collectorUrl;
        sdk::AnalyticsLog::Open(analytics);
    }
    // A run of the game is a run of the app: the SDKs start afresh (tests run many in one process).
    sdk::UMGameAgent::Reset();
    sdk::FacebookSdk::Reset();
    if (!cl.today.empty()) LocalDate::SetToday(LocalDate::Parse(cl.today));
    const std::optional<std::uint32_t> seed = RunSeed(cl, script);
    if (seed) Random::InitState(*seed);

    if (cl.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Gamepads are read in a window (headless runs read scripted input only), or when a virtual one is
    // asked for.
    const Uint32 pads = !cl.headless || cl.virtualGamepad ? SDL_INIT_GAMECONTROLLER : 0;
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | pads) != 0) {
        Debug::LogError(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    int exitCode = 0;
    {
        Scene scene;
        Application::targetFrameRate = 60;
        auto* pump = scene.AddSystem<EventPump>();
        scene.AddSystem<Input>(pump);
        auto* pause = scene.AddSystem<ApplicationPause>(scene, *pump);
        RendererOptions video;
        video.offscreen = cl.headless;
        video.width = cl.screenWidth;
        video.height = cl.screenHeight;
        video.choice = cl.renderer;
        video.fullscreen = cl.fullscreen.value_or(FullscreenToggle::Remembered());
        // A recorded game replays headless on the screen it was played on, unless told otherwise.
        if (cl.headless && video.width <= 0 && script && script->screenGiven) {
            video.width = static_cast<int>(script->screen.x);
            video.height = static_cast<int>(script->screen.y);
        }
        // Headless the renderer may come only for the last frame: the game is laid out for this screen
        // from the start.
        if (cl.headless) {
            Screen::SetSize(video.width > 0 ? video.width : Renderer::kOffscreenWidth,
                            video.height > 0 ? video.height : Renderer::kOffscreenHeight);
        }
        // Headless, nothing is looked at but the screenshot: drawing waits for the last frame, so a
        // soak run goes as fast as the game itself.
        Renderer* renderer = nullptr;
        auto addRenderer = [&] {
            renderer = scene.AddSystem<Renderer>(scene, video);
            if (!renderer->IsReady()) exitCode = 1;
        };
        // A script's screenshots need every frame drawn.
        const bool scriptShoots =
            script && std::any_of(script->events.begin(), script->events.end(),
                                  [](const InputScript::Event& e) { return e.kind == InputScript::Event::Screenshot; });
        if (!cl.headless || scriptShoots) addRenderer();
        scene.AddSystem<EventSystem>(scene);
        scene.AddSystem<FullscreenToggle>();
        AdNetworks::Of(scene).Configure(device.adNetworks);
        RemoteSettings::Options settings;
        settings.url = device.servicesUrl;
        settings.cacheFolder = Application::persistentDataPath;
        settings.writeCache = !cl.noSave;
        settings.bundled = DefaultConfig::ReadResource();
        RemoteSettings::Of(scene).Start(std::move(settings));
        LocalNotifications::Options notifications;
        notifications.folder = Application::persistentDataPath;
        notifications.writeFile = !cl.noSave;
        notifications.available = device.notifications;
        notifications.desktop = !cl.headless;
        LocalNotifications::Of(scene).Configure(std::move(notifications));
        UIControl* control = nullptr;
        if (cl.artSheet) {
            BuildArtSheet(scene);
            scene.CreateGameObject("App")->AddComponent<QuitOnBack>();
        } else {
            control = game_scene::Build(scene);
            const bool oneShot = cl.mode == "oneshot", daily = cl.mode == "daily";
            if (oneShot) control->mOpeningMode = GameMode::rotate;
            // The daily bot opens the calendar from home itself.
            if (daily && !cl.autoplay) control->mOpeningMode = GameMode::daily;
            if (cl.autoplay && oneShot) {
                scene.CreateGameObject("OneShotAutoPlayer")->AddComponent<OneShotAutoPlayer>();
            } else if (cl.autoplay && daily) {
                scene.CreateGameObject("DailyAutoPlayer")->AddComponent<DailyAutoPlayer>()->SetSeed(seed.value_or(7));
            } else if (cl.autoplay) {
                scene.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>()->SetSeed(seed.value_or(7));
            }
        }
        VirtualGamepad* pad = cl.virtualGamepad ? scene.AddSystem<VirtualGamepad>() : nullptr;
        InputScriptPlayer* player = nullptr;
        if (script) {
            engine::Ref<UIControl> host(control);
            InputScriptPlayer::Hooks hooks;
            hooks.screenshot = [&renderer](const std::string& path) {
                return renderer && renderer->SaveScreenshot(path, Renderer::ShotFile::New);
            };
            hooks.show = [host](const std::string& name) { ShowPopup(host.Get(), name); };
            hooks.onTop = [&scene, host] { return ScreenOnTop(scene, host.Get()); };
            if (pad) {
                hooks.padButton = [pad](GamepadButton button, bool down) { pad->SetButton(button, down); };
                hooks.padTap = [pad](GamepadButton button) { pad->Tap(button); };
                hooks.padStick = [pad](Vector2 stick) { pad->SetStick(stick); };
            }
            player = scene.AddSystem<InputScriptPlayer>(std::move(*script), std::move(hooks));
        }
        if (!cl.recordInput.empty() &&
            !scene.AddSystem<InputRecorder>(cl.recordInput, seed.value_or(0), pause)->IsOpen()) {
            exitCode = 1;
        }
        if (exitCode == 0) {
            Application::ResetQuit();
            MainLoopOptions options;
            // A recorded or replayed game runs on the fixed step too, at the real clock's pace in a
            // window, so a record replays exactly.
            options.fixedStep = cl.headless || !cl.recordInput.empty() || player;
            options.paced = !cl.headless;
            options.maxFrames = cl.frames;
            const bool drawLastFrameOnly = !renderer && !cl.screenshot.empty() && cl.frames > 0;
            if (drawLastFrameOnly) options.maxFrames = cl.frames - 1;
            std::int64_t frames = RunMainLoop(scene, options);
            if (drawLastFrameOnly) {
                addRenderer();
                options.maxFrames = 1;
                frames += RunMainLoop(scene, options);
            }
            Debug::Log("ran " + std::to_string(frames) + " frames");
            if (!cl.screenshot.empty() && (!renderer || !renderer->SaveScreenshot(cl.screenshot))) exitCode = 1;
            if (player && player->screenshotsFailed() > 0) exitCode = 1;
            if (player && !player->expectationFailed().empty()) {
                std::fprintf(stderr, "brickfall: %s\n",
                             TerminalText::Safe(cl.inputScript + " " + player->expectationFailed()).c_str());
                exitCode = 1;
            }
        }
    }
    SDL_Quit();
    sdk::AnalyticsLog::Close();
    PlayerPrefs::Close();
    Debug::CloseFile();
    return exitCode;
}

}  // namespace brickfall
