/*
 * Plays shots one after another on a single running game. Shoot restarts the level, fires once the
 * board has settled, then steps until the game reports its end or a frame limit is hit, and reads
 * the count of broken bricks.
 */
#include "tools/level_tool/LevelSweep.h"

#include "engine/core/Random.h"
#include "game/data/DataOneShot.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "game/ui/UIControl.h"

namespace {
// The entry move and the bricks' pop-in are over by then.
constexpr int kSettleFrames = 60;
}  // namespace

LevelSweep::LevelSweep(const std::string& storeFolder)
    : mGame(storeFolder, GameMode::rotate, engine::PrefsStore::Access::Exclusive) {}

LevelSweep::~LevelSweep() = default;

void LevelSweep::Step(int frames) { mGame.Step(frames); }

int LevelSweep::Shoot(int levelIndex, float angle) {
    UIGameOneShot* game = mGame.control().uiGameOneshot;
    // The seed and the level index (from 0) must both be set before GameRetry lays out the board.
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
    // Twice the recall time, about 21,600 frames, so a volley called down at 180 s has as long
    // again to finish.
    const int limit = static_cast<int>(2 * kRecallAfterSeconds / HeadlessGame::kFrame);
    while (!game->mFinishedGame && frames < limit) {
        Step(1);
        ++frames;
        if (!recalled && static_cast<float>(frames) * HeadlessGame::kFrame > kRecallAfterSeconds) {
            game->FallDownBalls();
            recalled = true;
        }
    }
    mLastShotSeconds = static_cast<float>(frames) * HeadlessGame::kFrame;
    const int broken = game->mBoard->GetBreakBrickNumPerShoot();
    // Stops what the finished shot left running, after its count has been read.
    game->StopAllCoroutines();
    return broken;
}
