#include "tools/level_tool/LevelSweep.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/DataOneShot.h"
#include "game/modes/BoardOneShot.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/UIGameOneShot.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewIronBrick.h"
#include "game/ui/UIControl.h"

namespace {
// The entry move and the bricks' pop-in are over by then.
constexpr int kSettleFrames = 60;

// Where the balls of a volley that never ended fly, and where the level's iron stands.
void PrintTrap(const UIGameOneShot& game) {
    for (NewBall* ball : game.mPlayer->mShootedBalls) {
        const engine::Vector3 p = ball->transform()->position();
        const engine::Vector2 v = ball->mRigibody->velocity();
        std::fprintf(stderr, "  ball at %.3f %.3f moving %.3f %.3f\n", p.x, p.y, v.x, v.y);
    }
    std::vector<NewIronBrick*> irons;
    game.mBoard->mBrickParent->gameObject()->GetComponentsInChildren(irons);
    for (const NewIronBrick* iron : irons) {
        const engine::Vector3 p = iron->transform()->position();
        std::fprintf(stderr, "  iron at %.3f %.3f\n", p.x, p.y);
    }
}
}  // namespace

LevelSweep::LevelSweep(const std::string& storeFolder)
    : mGame(storeFolder, GameMode::rotate, engine::PrefsStore::Access::Exclusive) {}

LevelSweep::~LevelSweep() = default;

void LevelSweep::Step(int frames) { mGame.Step(frames); }

SweepShot LevelSweep::Shoot(int levelIndex, float angle, std::uint32_t seed, float limitSeconds) {
    UIGameOneShot* game = mGame.control().uiGameOneshot;
    engine::Random::InitState(seed);
    DataOneShot::Instance()->mOneShot.mIndexlevel = levelIndex;
    // The last shot's result pop-up is never wanted: its delay and the score roll stop here.
    game->StopAllCoroutines();
    game->GameRetry();
    Step(kSettleFrames);
    game->mPlayer->ReadyToShoot(angle);
    game->mPlayer->Shoot(angle);
    int frames = 0;
    const int limit = static_cast<int>(limitSeconds / HeadlessGame::kFrame);
    while (!game->mFinishedGame && frames < limit) {
        Step(1);
        ++frames;
    }
    SweepShot shot;
    shot.ended = game->mFinishedGame;
    shot.seconds = static_cast<float>(frames) * HeadlessGame::kFrame;
    shot.broken = game->mBoard->GetBreakBrickNumPerShoot();
    if (!shot.ended && std::getenv("LEVEL_TOOL_TRAPS")) PrintTrap(*game);
    if (!shot.ended) {
        // Only so that the next shot starts on a still board; the shot has failed already.
        game->FallDownBalls();
        for (int f = 0; f < kSettleFrames * 10 && !game->mFinishedGame; ++f) Step(1);
    }
    game->StopAllCoroutines();
    return shot;
}
