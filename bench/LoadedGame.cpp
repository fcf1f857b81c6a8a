/*
 * Sets the static day, input and screen size before building the scene, then steps the game until
 * its loading screen hides; teardown resets only the day.
 */
#include "LoadedGame.h"

#include "engine/core/LocalDate.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "game/ui/UIControl.h"
#include "game/ui/UILoadingScene.h"
#include "scene/GameScene.h"

namespace bench {

LoadedGame::LoadedGame(DrawTarget target, Until until) {
    engine::LocalDate::SetToday(engine::LocalDate{2019, 3, 15});
    engine::ScriptedInput::Clear();
    engine::Screen::SetSize(720, 1280);
    auto* pump = mScene->AddSystem<engine::EventPump>();
    mScene->AddSystem<engine::Input>(pump);
    if (target != DrawTarget::None) {
        mScene->AddSystem<engine::Renderer>(*mScene, RendererOptionsFor(target));
        mProbe = std::make_unique<FrameProbe>(*mScene);
    }
    mControl = game_scene::Build(*mScene);
    if (until == Until::Loading) return;
    // Gives up silently after 600 frames, 10 seconds of game time at 1/60 s each.
    for (int i = 0; i < 600 && mControl->uiLoadingScene->gameObject()->activeSelf(); ++i) Step(1);
}

LoadedGame::~LoadedGame() {
    mControl = nullptr;
    // The probe was built on the scene, so it goes first; the fixed day outlasts both.
    mProbe.reset();
    mScene.reset();
    engine::LocalDate::SetToday(std::nullopt);
}

}  // namespace bench
