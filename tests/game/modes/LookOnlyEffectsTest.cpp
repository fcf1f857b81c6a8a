// The field's flourishes (trails, shake, flash, call-out, recall ghosts, the rising hits) change only
// what is seen and heard: the same game played with them and without them goes the same way, frame
// for frame, down to every ball's place and the next random number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/modes/AutoPlayer.h"
#include "game/modes/EndlessFixture.h"
#include "game/modes/OneShotFixture.h"
#include "game/playfield/BallTrails.h"
#include "game/playfield/CallOut.h"
#include "game/playfield/FieldEffects.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/ScreenShake.h"
#include "game/sound/Speaker.h"

namespace {

// What the game is in a frame: the floor, the live bricks and every ball's place, bit for bit.
struct Trace {
    std::vector<std::uint32_t> words;
    void Add(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        words.push_back(bits);
    }
    void Add(int v) { words.push_back(static_cast<std::uint32_t>(v)); }
    void Frame(const Player* player, const FieldBoard* board) {
        Add(board->mCurrentFloorIndex);
        Add(static_cast<int>(board->mGrid.LiveBricks().size()));
        Add(static_cast<int>(player->mBalls.size()));
        for (const NewBall* ball : player->mShootedBalls) {
            const engine::Vector3 at = ball->transform()->position();
            Add(at.x);
            Add(at.y);
        }
    }
};

// Takes the flourishes out of a field: no effects reachable from the bricks, no trails recorded.
void WithoutEffects(Player* player) {
    ASSERT_NE(player->mEffects, nullptr);
    auto* trails = player->mEffects->GetComponentInChildren<BallTrails>(true);
    ASSERT_NE(trails, nullptr);
    trails->SetEnabled(false);
    player->mEffects = nullptr;
}

struct Played {
    Trace trace;
    int bursts = 0;
    bool calledOut = false;
    int highestHit = -1;
    bool cameraStayed = true;
    // Notes what the flourishes did in the frame just stepped.
    void Note(const FieldEffects* fx, const engine::Vector3& camera) {
        highestHit = std::max(highestHit, Speaker::Instance()->hitChain().step());
        if (fx && fx->mBoardClear && fx->mBoardClear->showing()) calledOut = true;
        if (fx) bursts = fx->bursts();
        // Between frames the camera stands where the screen put it, whatever the shake drew.
        const engine::Vector3 now = engine::Camera::main()->transform()->position();
        cameraStayed = cameraStayed && now.x == camera.x && now.y == camera.y;
    }
};

// The first one-shot level played with a volley of its hundred balls.
Played PlayOneShotVolley(bool effects) {
    // The one-shot level draws no numbers, but the test reads the next one at the end.
    engine::Random::InitState(5);
    OneShotFixture f;
    Played run;
    if (!effects) WithoutEffects(f.player());
    FieldEffects* fx = f.player()->mEffects;
    const engine::Vector3 camera = engine::Camera::main()->transform()->position();
    f.StepSeconds(1.0f);
    engine::ScriptedInput::Drag({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f}, 80, 160, 4);
    for (int frame = 0; frame < 60 * 60 && !(f.result() && f.result()->mDialogButtonClickReady); ++frame) {
        f.Step(1);
        run.trace.Frame(f.player(), f.board());
        run.Note(fx, camera);
    }
    run.trace.Add(engine::Random::Range(0, 1 << 30));
    return run;
}

TEST(LookOnlyEffectsTest, AHundredBallVolleyGoesTheSameWayWithAndWithoutThem) {
    const Played with = PlayOneShotVolley(true);
    const Played without = PlayOneShotVolley(false);
    EXPECT_GT(with.bursts, 0) << "the volley shook the screen";
    EXPECT_EQ(with.highestHit, HitChain::kSteps - 1) << "its hits rose to the top of the chain";
    EXPECT_TRUE(with.cameraStayed);
    ASSERT_GT(with.trace.words.size(), 1000u);
    EXPECT_EQ(with.trace.words, without.trace.words);
}

// Hits that break the last brick call the board clear; a board swept (a give-up, a row removed)
// is not called out.
TEST(LookOnlyEffectsTest, OnlyABoardClearedByPlayIsCalledOut) {
    OneShotFixture f;
    CallOut* callOut = f.player()->mEffects->mBoardClear;
    ASSERT_NE(callOut, nullptr);
    f.StepSeconds(1.0f);
    std::vector<NewBrick*> bricks = f.board()->mGrid.LiveBricks();
    ASSERT_GE(bricks.size(), 2u);
    for (std::size_t i = 0; i + 1 < bricks.size(); ++i) bricks[i]->BrickDead(nullptr, false);
    f.Step(1);
    EXPECT_FALSE(callOut->showing()) << "bricks swept away";
    while (f.board()->mGrid.HasLiveBrick()) bricks.back()->BrickHit();
    EXPECT_TRUE(callOut->showing()) << "the last brick broken by hits";
    f.StepSeconds(CallOut::kPopSeconds + CallOut::kHoldSeconds + CallOut::kFadeSeconds + 0.1f);
    EXPECT_FALSE(callOut->showing()) << "it is gone again";
}

Played PlayEndless(std::uint32_t seed, bool effects) {
    engine::Random::InitState(seed);
    EndlessFixture f;
    if (!effects) WithoutEffects(f.player());
    FieldEffects* fx = f.player()->mEffects;
    const engine::Vector3 camera = engine::Camera::main()->transform()->position();
    auto* bot = f.scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->settleSeconds = 0;
    bot->dragFrames = 1;
    Played run;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        f.Step(1);
        run.trace.Frame(f.player(), f.board());
        run.Note(fx, camera);
    }
    EXPECT_GE(bot->volleysFired(), 3);
    run.trace.Add(engine::Random::Range(0, 1 << 30));
    return run;
}

TEST(LookOnlyEffectsTest, SeededSelfPlayGoesTheSameWayWithAndWithoutThem) {
    for (std::uint32_t seed : {3u, 7u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played with = PlayEndless(seed, true);
        EXPECT_TRUE(with.cameraStayed);
        EXPECT_EQ(with.trace.words, PlayEndless(seed, false).trace.words);
    }
}

}  // namespace
