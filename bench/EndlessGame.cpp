/*
 * Brings the real game into a repeatable state for measuring. The constructor writes a board to
 * the store, builds the scene over it and steps through loading into the endless game, which
 * resumes that board. The volley methods then put balls in flight, with Step running frames
 * unmeasured and Frame measuring one. Scripted input and screen size are shared by the whole
 * program, so keep one game alive at a time: destroying one clears the other's input.
 */
#include "EndlessGame.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/playfield/Board.h"
#include "game/playfield/BottomBorderCheck.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewBrick.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "game/ui/UIOneMoreChance.h"
#include "game/ui/UITipGuide.h"
#include "scene/EndlessScreen.h"
#include "scene/GameScene.h"

namespace bench {

namespace {

// Brick values of five and six digits: no brick breaks during a run, and every hit changes a
// number as wide as a game can show.
int BrickValue(int floor, int column) { return 10000 + ((floor * 7 + column) * 7919) % 990000; }

}  // namespace

EndlessGame::EndlessGame(const EndlessSetup& setup) : mFloors(setup.floors), mBricks(setup.bricks) {
    engine::ScriptedInput::Clear();
    engine::Screen::SetSize(720, 1280);
    {
        DataUser::Floors codes(static_cast<std::size_t>(setup.floors), std::vector<int>(7, setup.bricks ? 1 : 0));
        DataUser::Floors values(static_cast<std::size_t>(setup.floors), std::vector<int>(7, 0));
        for (int f = 0; f < setup.floors; ++f) {
            for (int c = 0; c < 7; ++c) {
                // Floor 1, column 2 gets 10000 + 9 * 7919 = 81271. With at most seven floors the
                // cells count from 0 to 48, so values differ and stay between 10000 and 390112.
                values[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = setup.bricks ? BrickValue(f, c) : 0;
            }
        }
        // Lives only for these two writes; it is destroyed at the end of the block, before the
        // game's own scene is made.
        engine::Scene records;
        DataUser::Instance()->SetBallNumAndBoardList(1, codes);
        DataUser::Instance()->SetBoardValueList(values);
    }
    mScene = std::make_unique<engine::Scene>();
    auto* pump = mScene->AddSystem<engine::EventPump>();
    mScene->AddSystem<engine::Input>(pump);
    mScene->AddSystem<engine::EventSystem>(*mScene);  // taps reach the buttons, as in the program
    // Without a renderer the bake and repaint counts read 0, and so do the probe's draw figures.
    if (setup.draw) {
        mScene->AddSystem<engine::Renderer>(*mScene, RendererOptionsFor(setup.target));
    }
    mProbe = std::make_unique<FrameProbe>(*mScene);
    mControl = game_scene::Build(*mScene);
    // Through the loading screen to home, and on into the endless game with its guide put away.
    for (int i = 0; i < 600 && mControl->uiLoadingScene->gameObject()->activeSelf(); ++i) Step(1);
    mControl->uiHome->ShowGame();
    // Waits at most 120 frames, two seconds of game time, so a screen that never shows cannot hang
    // the run.
    for (int i = 0; i < 120 && !game()->IsShow(); ++i) Step(1);
    if (UITipGuide* guide = mControl->uiGuide.Get()) guide->Close(false);
    Step(120);  // the resumed board comes down and its banner goes
}

EndlessGame::~EndlessGame() { engine::ScriptedInput::Clear(); }

int EndlessGame::bricksOnBoard() const {
    return static_cast<int>(game()->mBoard->gameObject()->GetComponentsInChildren<NewBrick>().size());
}

// A running total, so callers subtract an earlier reading; also 0 while the renderer is not ready.
std::int64_t EndlessGame::bakes() const {
    const auto* renderer = mScene->GetSystem<engine::Renderer>();
    return renderer && renderer->IsReady() ? renderer->context().bakeCount() : 0;
}

std::int64_t EndlessGame::repaints() const {
    const auto* renderer = mScene->GetSystem<engine::Renderer>();
    return renderer && renderer->IsReady() ? renderer->context().repaintCount() : 0;
}

void EndlessGame::OpenOneMoreChance() {
    mControl->ShowOneMoreChance();
    UIOneMoreChance* dialog = mControl->uiOneMoreChance.Get();
    const std::string seconds = dialog->mCountDownTime->text;
    dialog->mCountDownTime->text = "0123456789";
    // The digits need this frame to reach the renderer before the real text returns.
    Step(1);
    dialog->mCountDownTime->text = seconds;
    Step(90);
}

// Lasts for the life of this game: nothing here puts the checks back.
void EndlessGame::KeepVolleyInFlight() {
    for (auto* check : mScene->Find("Canvas")->GetComponentsInChildren<BottomBorderCheck>()) engine::Destroy(check);
}

void EndlessGame::FireFromLauncher(int balls, float degrees) {
    KeepVolleyInFlight();
    game()->mCurrentBallsNum = balls;
    player()->Shoot(degrees);
    // Every ball fired, and on past the 10 s after which the speed-up button pops up.
    const int firing = static_cast<int>(static_cast<float>(balls) * Player::SHOOT_INTERVAL / kFrame);
    // Waits 660 frames, 11 s, unless firing alone takes more than 600; then it is the firing time
    // plus one second.
    Step(std::max(firing + 60, 660));
}

void EndlessGame::LaunchVolley(int balls, int settleFrames) {
    KeepVolleyInFlight();
    game()->mCurrentBallsNum = balls;
    Player* p = player();
    // No frame runs between this shot and the clearing of mBalls below, so the launcher cannot
    // fire a ball that is being placed by hand.
    p->Shoot(90);
    // The open part of the field, in the launcher's units (its origin is the launch point).
    const float top =
        (mBricks ? endless_screen::kTopWall - 100.f * static_cast<float>(mFloors) : endless_screen::kTopWall) - 30.f;
    const float bottom = endless_screen::kBottomBorderTop + 30.f;
    // The fixed seed gives the same volley in every run, so results can be compared.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(30.f - endless_screen::kFieldWidth / 2,
                                            endless_screen::kFieldWidth / 2 - 30.f);
    // Subtracting kLauncherY turns field heights into the launcher's units. With six brick floors,
    // top is kTopWall - 630: 600 for the bricks and 30 of margin.
    std::uniform_real_distribution<float> y(bottom - endless_screen::kLauncherY, top - endless_screen::kLauncherY);
    std::uniform_real_distribution<float> angle(0.f, 6.2831853f);
    const float speed = static_cast<float>(UIControl::DEFAULT_BALL_SPEED);
    for (NewBall* ball : p->mBalls) {
        ball->transform()->SetLocalPosition({x(rng), y(rng), 0});
        const float a = angle(rng);
        ball->mVelocity = {speed * std::cos(a), speed * std::sin(a)};
        ball->Shoot();
        p->mShootedBalls.push_back(ball);
    }
    // Emptied only after the loop, which walks this same list.
    p->mBalls.clear();  // the launcher's firing routine finds nothing left to fire
    Step(settleFrames);
    // Checked after settling; a wrong count is logged and the benchmark still goes on.
    if (p->mShootedBalls.size() != static_cast<std::size_t>(balls)) {
        engine::Debug::LogError("the benchmark volley lost balls: " + std::to_string(p->mShootedBalls.size()) + " of " +
                                std::to_string(balls) + " in flight");
    }
}

}  // namespace bench
