#include "game/modes/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "game/modes/ShellPopUpHands.h"
#include "game/modes/UIGame.h"
#include "game/modes/UITipOneShot.h"
#include "game/playfield/Board.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/Player.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIContinue.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILoadingScene.h"
#include "game/ui/UIOneMoreChance.h"
#include "game/ui/UITipGetGift.h"
#include "game/ui/UITipGuide.h"
#include "game/ui/UITipRate.h"

using engine::Vector2;

namespace {

// Whole screen pixels, as a mouse or finger reports them, so a record of the bot's input is exact.
Vector2 Pixel(Vector2 p) { return {std::round(p.x), std::round(p.y)}; }

}  // namespace

float AutoPlayer::Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(mRandom); }

int AutoPlayer::Range(int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(mRandom); }

float AutoPlayer::ChooseAngle(const UIGame& game) {
    const Board* board = game.mBoard;
    return board ? AimTowards(board->mBrickParent, board->mGrid.mAllBricks, game.mPlayer) : 90;
}

float AutoPlayer::AimTowards(const engine::Transform* brickParent, const BrickRows& bricks, const Player* player) {
    if (!brickParent || !player || !player->mGun) return 90;
    const engine::Vector3 from = player->mGun->position();
    auto aimAt = [&](const engine::Transform* target) {
        const engine::Vector3 to = target->position();
        const float angle = std::atan2(to.y - from.y, to.x - from.x) * engine::Rad2Deg;
        return std::clamp(angle + Range(-aimNoiseDegrees, aimNoiseDegrees), 12.0f, 168.0f);
    };
    // An extra ball now and then, but not always: a bot that never loses would never meet the
    // game-over pop-ups it is there to walk through.
    std::vector<NewAddBall*>& pickups = mPickups;
    brickParent->gameObject()->GetComponentsInChildren(pickups);
    if (!pickups.empty() && Range(0, 10) < 2) {
        return aimAt(pickups[static_cast<std::size_t>(Range(0, static_cast<int>(pickups.size())))]->transform());
    }
    std::vector<NewBrick*>& live = mLive;
    for (const auto& row : bricks) {
        live.clear();
        for (const auto& ref : row) {
            if (NewBrick* brick = ref.Get()) live.push_back(brick);
        }
        if (live.empty()) continue;
        return aimAt(live[static_cast<std::size_t>(Range(0, static_cast<int>(live.size())))]->transform());
    }
    return 90;
}

bool AutoPlayer::LauncherIdle(const ShownGame& game) {
    const Player* player = game.launcher;
    return player && !player->mPause && player->mBalls.empty() && player->mShootedBalls.empty() && !game.over;
}

AutoPlayer::ShownGame AutoPlayer::GameOf(UIControl& control) const {
    UIGame* game = control.uiGame;
    if (!game || !game->IsShow()) return {};
    return {game, game->mPlayer, game->gameOverFloorIndex != -1};
}

float AutoPlayer::AimAngle(UIControl& control) { return control.uiGame ? ChooseAngle(*control.uiGame) : 90; }

// Taps the middle of the button at path under a screen, as a finger would: pressed this frame,
// released the next. False when there is no such button.
bool AutoPlayer::Tap(const engine::Component& screen, std::string_view path) {
    const engine::Transform* button = screen.transform()->Find(path);
    return button && TapAt(*button);
}

bool AutoPlayer::TapAt(const engine::Transform& target) {
    if (!TapButton(target)) return false;
    mTapWait = tapSettleSeconds;
    return true;
}

// Around the game it acts as a player who never pays, with taps: it agrees to the consent question,
// from home it picks the endless game, it puts the guide away, lets the one-more-chance countdown run
// out, declines the one-shot offer, watches the continue pop-up's free video once when one is ready
// (to its end, then closes it and collects the gift), puts the rating prompt away with the back key,
// and retries in the continue pop-up. After each tap it gives the screens a moment to answer.
bool AutoPlayer::HandleScreens(UIControl& control) {
    if (mTapWait > 0) {
        mTapWait -= engine::Time::deltaTime;
        return true;
    }
    if (const ShellPopUpHold hold = ShellPopUpToAnswer(control); hold.holding) {
        if (hold.press) TapAt(*hold.press);
        return true;
    }
    if (UITipGetGift* gift = control.uiGetGiftAds.Get()) {
        if (gift->IsShow()) Tap(*gift, "Panel/OKBtn");
        return true;
    }
    if (UITipRate* rate = control.uiRate.Get()) {
        // A player reads the prompt for a moment before putting it away.
        mRatePromptSeconds += engine::Time::deltaTime;
        if (rate->IsShow() && mRatePromptSeconds > 1.0f) {
            engine::ScriptedInput::BackKey();
            mTapWait = tapSettleSeconds;
        }
        return true;
    }
    mRatePromptSeconds = 0;
    if (control.uiLoadingScene && control.uiLoadingScene->gameObject()->activeSelf()) return true;
    if (control.uiHome && control.uiHome->IsShow()) {
        if (control.uiHome->floatSonDialog.empty()) Tap(*control.uiHome, HomeButton());
        return true;
    }
    if (UITipGuide* guide = control.uiGuide.Get()) {
        Tap(*guide, "Panel/GotIt");
        return true;
    }
    return HandleModeScreens(control);
}

bool AutoPlayer::HandleModeScreens(UIControl& control) {
    // The offer of the one-shot levels over the continue pop-up: the bot stays with the endless game.
    if (UITipOneShot* offer = control.uiGame ? control.uiGame->uiTipOneShot.Get() : nullptr) {
        Tap(*offer, "Panel/NotNow");
        return true;
    }
    if (UIContinue* choice = control.uiContinue.Get()) {
        if (choice != mVideoWatchedIn.Get() && choice->mDialogButtonClickReady && CanWatchVideo()) {
            mVideoWatchedIn = choice;
            if (Tap(*choice, "Panel/FreeVideo")) ++mVideos;
        } else if (choice->mDialogButtonClickReady && !control.uiVideoOpen && Tap(*choice, "Panel/Retry")) {
            ++mRetries;
        }
        return true;
    }
    return static_cast<bool>(control.uiOneMoreChance);
}

void AutoPlayer::Update() {
    UIControl* control = UIControl::gUIControl;
    if (!control || HandleScreens(*control)) return;
    const ShownGame game = GameOf(*control);
    if (!game.screen) return;

    switch (mState) {
        case State::Waiting: {
            mIdleSeconds = LauncherIdle(game) ? mIdleSeconds + engine::Time::deltaTime : 0;
            if (mIdleSeconds < settleSeconds) return;
            const float angle = AimAngle(*control) * engine::Deg2Rad;
            mDragDirection = {std::cos(angle), std::sin(angle)};
            mDragStart = {engine::Screen::width * 0.5f, engine::Screen::height * 0.5f};
            engine::ScriptedInput::Press(Pixel(mDragStart));
            engine::ScriptedInput::NextFrame();
            mDragStep = 0;
            mState = State::Dragging;
            return;
        }
        case State::Dragging: {
            ++mDragStep;
            const float reach = dragPixels * static_cast<float>(mDragStep) / static_cast<float>(dragFrames);
            engine::ScriptedInput::Move(Pixel(mDragStart + mDragDirection * reach));
            engine::ScriptedInput::NextFrame();
            if (mDragStep < dragFrames) return;
            engine::ScriptedInput::Release();
            engine::ScriptedInput::NextFrame();
            ++mVolleys;
            mFlightSeconds = 0;
            mSpedUp = false;
            mCalledDown = false;
            mState = State::Flying;
            return;
        }
        case State::Flying: {
            mFlightSeconds += engine::Time::deltaTime;
            // Slow volleys get the speed-up the screen offers after ten seconds.
            if (mFlightSeconds > 10.5f && !mSpedUp) mSpedUp = Tap(*game.screen, "SpeedUpBtn");
            if (mFlightSeconds > ballsDownSeconds && !mCalledDown && Tap(*game.screen, "BallsDownBtn")) {
                mCalledDown = true;
                ++mBallsDown;
            }
            if (mFlightSeconds > 0.5f && (LauncherIdle(game) || game.over)) {
                mIdleSeconds = 0;
                mState = State::Waiting;
            }
            return;
        }
    }
}
