#include "tools/level_tool/LevelSweep.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "game/data/DataOneShot.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "game/ui/UIControl.h"
#include "game/ui/UILoadingScene.h"
#include "scene/GameScene.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// The entry move and the bricks' pop-in are over by then.
constexpr int kSettleFrames = 60;
}  // namespace

LevelSweep::LevelSweep(const std::string& storeFolder) {
    engine::PlayerPrefs::Open(storeFolder);
    engine::Screen::SetSize(720, 1280);
    mScene = std::make_unique<engine::Scene>();
    auto* pump = mScene->AddSystem<engine::EventPump>();
    mScene->AddSystem<engine::Input>(pump);
    mControl = game_scene::Build(*mScene);
    // Through the start-up and home, as the one-shot button opens the mode.
    mControl->mOpeningMode = GameMode::rotate;
    for (int i = 0;
         i < 600 && (!mControl->uiGameOneshot->IsShow() || mControl->uiLoadingScene->gameObject()->activeSelf()); ++i)
        Step(1);
}

LevelSweep::~LevelSweep() {
    mScene.reset();
    engine::PlayerPrefs::Close();
}

void LevelSweep::Step(int frames) { mScene->Step(frames, kFrame); }

int LevelSweep::Shoot(int levelIndex, float angle) {
    UIGameOneShot* game = mControl->uiGameOneshot;
    engine::Random::InitState(1);
    DataOneShot::Instance()->mOneShot.mIndexlevel = levelIndex;
    // The last shot's result pop-up is never wanted: its delay and the score roll stop here.
    game->StopAllCoroutines();
    game->GameRetry();
    Step(kSettleFrames);
    game->mPlayer->ReadyToShoot(angle);
    game->mPlayer->Shoot(angle);
    int frames = 0;
    bool recalled = false;
    const int limit = static_cast<int>(2 * kRecallAfterSeconds / kFrame);
    while (!game->mFinishedGame && frames < limit) {
        Step(1);
        ++frames;
        if (!recalled && static_cast<float>(frames) * kFrame > kRecallAfterSeconds) {
            game->FallDownBalls();
            recalled = true;
        }
    }
    mLastShotSeconds = static_cast<float>(frames) * kFrame;
    const int broken = game->mBoard->GetBreakBrickNumPerShoot();
    game->StopAllCoroutines();
    return broken;
}
