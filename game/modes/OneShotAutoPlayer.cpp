/*
 * Plays one volley per level in a loop of two states: Waiting until the board has stood still,
 * then Flying until the result can be answered. Awake loads the aims, and each drag takes the
 * current level's aim from them with a little noise. A tap or a pop-up pauses the whole loop,
 * including its timers.
 */
#include "game/modes/OneShotAutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataOneShot.h"
#include "game/data/LevelText.h"
#include "game/modes/PlayerOneShot.h"
#include "game/modes/ShellPopUpHands.h"
#include "game/modes/UIGameOneShot.h"
#include "game/modes/UIOneShotWin.h"
#include "game/ui/UIControl.h"

void OneShotAutoPlayer::Awake() { mAims = DataCsvReader::Instance()->ReadResourceLevelToString(AimResource); }

// The table holds whole degrees, one entry per level. An index outside it, or an entry that is not
// a number, gives 90.
float OneShotAutoPlayer::BestAngle(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(mAims.size())) return 90;
    const std::optional<std::int32_t> angle = level_text::ParseInt(mAims[static_cast<std::size_t>(levelIndex)]);
    return angle ? static_cast<float>(*angle) : 90.f;
}

void OneShotAutoPlayer::Update() {
    UIControl* control = UIControl::gUIControl;
    if (!control) return;
    if (mTapWait > 0) {
        mTapWait -= engine::Time::deltaTime;
        return;
    }
    if (const ShellPopUpHold hold = ShellPopUpToAnswer(*control); hold.holding) {
        // Without a button to press the bot simply waits; after a press it also leaves time for
        // the animation.
        if (hold.press && TapButton(*hold.press)) mTapWait = tapSettleSeconds;
        return;
    }
    UIGameOneShot* game = control->uiGameOneshot;
    if (!game || !game->IsShow() || !game->mPlayer) return;
    const PlayerOneShot* player = game->mPlayer;

    switch (mState) {
        case State::Waiting: {
            const bool idle = !game->mFinishedGame && !game->GetPauseState() && player->mBalls.empty() &&
                              player->mShootedBalls.empty() && player->mRecycleBalls.empty();
            // The stillness must be unbroken: a single frame with a ball out, a pause or a
            // finished game starts the count again.
            mIdleSeconds = idle ? mIdleSeconds + engine::Time::deltaTime : 0;
            if (mIdleSeconds < settleSeconds) return;
            const float aim = BestAngle(DataOneShot::Instance()->GetCurrentLevelIndex()) +
                              engine::Random::Range(-noiseDegrees, noiseDegrees);
            // The clamp keeps the drag off the horizontal: a best aim of 172 with 1.2 of noise
            // gives 173.2 and is dragged at 172.
            engine::ScriptedInput::Drag({engine::Screen::width * 0.5f, engine::Screen::height * 0.5f},
                                        std::clamp(aim, 8.f, 172.f), dragPixels, dragFrames);
            mFlightSeconds = 0;
            mCalledDown = false;
            mState = State::Flying;
            return;
        }
        case State::Flying: {
            mFlightSeconds += engine::Time::deltaTime;
            // Done at most once a volley. If the button is not found or not pressed, mCalledDown
            // stays false and the next frame tries again.
            if (mFlightSeconds > ballsDownSeconds && !mCalledDown && !game->mFinishedGame) {
                const engine::Transform* button = game->transform()->Find("BallsDownBtn");
                if (button && TapButton(*button)) {
                    mCalledDown = true;
                    ++mBallsDown;
                    mTapWait = tapSettleSeconds;
                    return;
                }
            }
            UIOneShotWin* result = game->uiOneShotWin.Get();
            // The result may exist before it accepts an answer, so the level is counted and left
            // only when its buttons are ready.
            if (!result || !result->mDialogButtonClickReady) return;
            ++mLevels;
            result->NextLevel();
            // The next level has to stand still for the full settleSeconds before its drag.
            mIdleSeconds = 0;
            mState = State::Waiting;
            return;
        }
    }
}
