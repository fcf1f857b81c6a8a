#include "app/GameApp.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ads/DefaultConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/RemoteSettings.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/UmengGameAgent.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/modes/AutoPlayer.h"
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

// Where no screen takes the back key (the art sheet), it quits the program.
class QuitOnBack : public engine::Component {
public:
    void Update() override {
        if (engine::Input::GetBackKeyDown()) engine::Application::Quit();
    }
};

}  // namespace

int RunGame(const CommandLine& cl) {
    using namespace engine;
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
    DeviceSettings device = DeviceSettings::Load(Application::persistentDataPath);
    if (!cl.servicesUrl.empty()) device.servicesUrl = cl.servicesUrl;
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
    if (cl.seed) Random::InitState(*cl.seed);

    if (cl.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Debug::LogError(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    int exitCode = 0;
    {
        Scene scene;
        Application::targetFrameRate = 60;
        auto* pump = scene.AddSystem<EventPump>();
        scene.AddSystem<Input>(pump);
        RendererOptions video;
        video.offscreen = cl.headless;
        video.width = cl.screenWidth;
        video.height = cl.screenHeight;
        video.choice = cl.renderer;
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
        if (!cl.headless) addRenderer();
        scene.AddSystem<EventSystem>(scene);
        RemoteSettings::Options settings;
        settings.url = device.servicesUrl;
        settings.cacheFolder = Application::persistentDataPath;
        settings.writeCache = !cl.noSave;
        settings.bundled = DefaultConfig::ReadResource();
        RemoteSettings::Of(scene).Start(std::move(settings));
        if (cl.artSheet) {
            BuildArtSheet(scene);
            scene.CreateGameObject("App")->AddComponent<QuitOnBack>();
        } else {
            game_scene::Build(scene);
            if (cl.autoplay) scene.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        }
        if (exitCode == 0) {
            MainLoopOptions options;
            options.fixedStep = cl.headless;
            options.maxFrames = cl.frames;
            const bool drawLastFrameOnly = cl.headless && !cl.screenshot.empty() && cl.frames > 0;
            if (drawLastFrameOnly) options.maxFrames = cl.frames - 1;
            std::int64_t frames = RunMainLoop(scene, options);
            if (drawLastFrameOnly) {
                addRenderer();
                options.maxFrames = 1;
                frames += RunMainLoop(scene, options);
            }
            Debug::Log("ran " + std::to_string(frames) + " frames");
            if (!cl.screenshot.empty() && (!renderer || !renderer->SaveScreenshot(cl.screenshot))) exitCode = 1;
        }
    }
    SDL_Quit();
    sdk::AnalyticsLog::Close();
    PlayerPrefs::Close();
    Debug::CloseFile();
    return exitCode;
}

}  // namespace brickfall
