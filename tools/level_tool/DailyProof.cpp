#include "tools/level_tool/DailyProof.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Random.h"
#include "game/modes/BoardChallenge.h"
#include "game/modes/PlayerChallenge.h"
#include "game/modes/UIDailyChallenge.h"
#include "game/modes/UIGameChallenge.h"
#include "game/playfield/BrickGrid.h"
#include "game/playfield/NewBrick.h"
#include "game/ui/UIControl.h"

namespace {

constexpr int kDaysPerMonth = 30;
// The entry move and the bricks' pop-in are over by then.
constexpr int kSettleFrames = 60;
// After the last ball is in: the board waits 0.3 s and moves for 0.2 s.
constexpr int kMoveFrames = 40;
// Seconds of flight before the speed-up, as the screen offers it, and before the balls are called down.
constexpr float kSpeedUpSeconds = 10.5f;
constexpr float kRecallSeconds = 180;
// The coarse aims, then the finer steps tried either side of the best of them.
constexpr int kCoarseFrom = 10, kCoarseTo = 170, kCoarseStep = 10;
constexpr float kFineSteps[] = {-5, 5, -2.5f, 2.5f};
constexpr double kLoss = -1e12, kWin = 1e12;
// Floors below the newest one that a brick may reach before the bot starts to mind it.
constexpr int kSafeDepth = 4;
constexpr double kDangerWeight = 1000;
constexpr double kBallWeight = 3;

}  // namespace

DailyProof::DailyProof(const std::string& storeFolder)
    // The store is never written: a forked copy of the game must not share a writer thread.
    : mGame(storeFolder, GameMode::daily, engine::PrefsStore::Access::ReadOnly) {}

UIGameChallenge& DailyProof::Game() const { return *mGame.control().uiGameChallenge; }

bool DailyProof::Lost() const { return Game().gameOverFloorIndex != -1; }

bool DailyProof::Won() const { return Game().mFinishedGame || (Game().mBoard && Game().mBoard->mFinishedGame); }

int DailyProof::LowestDepth() const {
    const BoardChallenge* board = Game().mBoard;
    int depth = 0;
    for (const NewBrick* brick : board->mGrid.LiveBricks())
        depth = std::max(depth, board->mCurrentFloorIndex - brick->mRow);
    return depth;
}

double DailyProof::Value() const {
    if (Lost()) return kLoss;
    if (Won()) return kWin;
    double strength = 0;
    for (const NewBrick* brick : Game().mBoard->mGrid.LiveBricks()) strength += brick->mRank;
    const int danger = std::max(0, LowestDepth() - kSafeDepth);
    return -strength - kDangerWeight * danger * danger + kBallWeight * Game().mCurrentBallsNum;
}

void DailyProof::Shoot(float angle) {
    PlayerChallenge* player = Game().mPlayer;
    player->ReadyToShoot(angle);
    player->Shoot(angle);
    FinishVolley();
}

void DailyProof::FinishVolley() {
    const PlayerChallenge* player = Game().mPlayer;
    int frames = 0;
    bool spedUp = false, recalled = false;
    auto flying = [&] {
        return !player->mBalls.empty() || !player->mShootedBalls.empty() || !player->mRecycleBalls.empty();
    };
    while (flying() && !Lost() && frames < static_cast<int>(2 * kRecallSeconds / HeadlessGame::kFrame)) {
        mGame.Step(1);
        const float seconds = static_cast<float>(++frames) * HeadlessGame::kFrame;
        if (!spedUp && seconds > kSpeedUpSeconds) Game().BallsSpeedUp(), spedUp = true;
        if (!recalled && seconds > kRecallSeconds) Game().FallDownBalls(), recalled = true;
    }
    mGame.Step(kMoveFrames);
}

double DailyProof::TryAim(float angle) {
    int link[2];
    if (pipe(link) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        close(link[0]);
        Shoot(angle);
        const double value = Value();
        const bool sent = write(link[1], &value, sizeof value) == sizeof value;
        std::_Exit(sent ? 0 : 1);
    }
    close(link[1]);
    double value = kLoss;
    if (pid < 0 || read(link[0], &value, sizeof value) != sizeof value) value = kLoss;
    close(link[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return value;
}

float DailyProof::BestAim() {
    float best = 90;
    double bestValue = -std::numeric_limits<double>::infinity();
    auto consider = [&](float angle) {
        const double value = TryAim(angle);
        if (value > bestValue) bestValue = value, best = angle;
    };
    for (int a = kCoarseFrom; a <= kCoarseTo; a += kCoarseStep) consider(static_cast<float>(a));
    const float coarse = best;
    for (float step : kFineSteps) consider(std::clamp(coarse + step, 8.f, 172.f));
    return best;
}

DailyOutcome DailyProof::Play(int levelId, const std::string& types, const std::string& values) {
    // The calendar opens the day's game as its play button would; the level played is the text's.
    UIControl& control = mGame.control();
    const int month = (levelId - 1) / kDaysPerMonth + 1, day = (levelId - 1) % kDaysPerMonth + 1;
    control.uiDailyChallenge->PlayDailyChallenge(month - 1, month, day, levelId);
    UIGameChallenge& game = Game();
    mGame.StepUntil([&] { return game.IsShow(); }, kSettleFrames);
    control.mChallengeLevel = DataLevel(levelId, types, values);
    engine::Random::InitState(static_cast<std::uint32_t>(levelId));
    game.StopAllCoroutines();
    game.GameRetry();
    mGame.Step(kSettleFrames);

    // Every level starts with its floor 1 two moves above the dead line: the margin counts from the
    // board the first volley leaves.
    DailyOutcome outcome;
    outcome.margin = kDeadLineDepth;
    while (!Won() && !Lost() && outcome.volleys < kMaxVolleys) {
        const float aim = BestAim();
        Shoot(aim);
        ++outcome.volleys;
        if (std::getenv("LEVEL_TOOL_TRACE"))
            std::fprintf(stderr, "daily %d volley %d aim %.1f depth %d lost %d won %d\n", levelId, outcome.volleys, aim,
                         LowestDepth(), Lost(), Won());
        if (!Won()) outcome.margin = std::min(outcome.margin, kDeadLineDepth - LowestDepth());
    }
    outcome.won = Won() && !Lost();
    if (Lost()) outcome.margin = 0;
    return outcome;
}
