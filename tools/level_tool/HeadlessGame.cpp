/*
 * Opens the preferences store, builds the game scene over it and from then on moves game time only
 * by fixed steps, which the constructor itself uses to reach the first screen.
 */
#include "tools/level_tool/HeadlessGame.h"

#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UILoadingScene.h"
#include "scene/GameScene.h"

namespace {
// The start-up and home are over well within this.
constexpr int kStartFrames = 600;
}  // namespace

HeadlessGame::HeadlessGame(const std::string& storeFolder, GameMode mode, engine::PrefsStore::Access access) {
    engine::PlayerPrefs::Open(storeFolder, access);
    engine::Screen::SetSize(720, 1280);
    mScene = std::make_unique<engine::Scene>();
    auto* pump = mScene->AddSystem<engine::EventPump>();
    mScene->AddSystem<engine::Input>(pump);
    mControl = game_scene::Build(*mScene);
    // Set before the first step below, so the start-up already runs with the mode chosen.
    mControl->mOpeningMode = mode;
    // The daily mode opens on its calendar.
    UIDialog* screen = mControl->EntryScreenOf(mode);
    StepUntil([&] { return screen && screen->IsShow() && !mControl->uiLoadingScene->gameObject()->activeSelf(); },
              kStartFrames);
}

HeadlessGame::~HeadlessGame() {
    // The scene goes first, so its objects are torn down while the store is still open.
    mScene.reset();
    engine::PlayerPrefs::Close();
}

void HeadlessGame::Step(int frames) { mScene->Step(frames, kFrame); }

bool HeadlessGame::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(1);
    }
    // Counts the last step too; with maxFrames 0 this is the only check.
    return done();
}
