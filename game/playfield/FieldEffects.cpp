/*
 * Turns completed bursts of brick breaks into a shake and a flash, and a cleared board into its
 * call-out.
 */
#include "game/playfield/FieldEffects.h"

#include "engine/core/Time.h"
#include "game/playfield/CallOut.h"
#include "game/playfield/FieldHost.h"
#include "game/playfield/Player.h"
#include "game/playfield/ScreenFlash.h"
#include "game/playfield/ScreenShake.h"

void FieldEffects::BrickBroke() {
    // Of breaks at 0, 0.1 and 0.2 seconds, only the third passes.
    if (!mBurst.Break(engine::Time::time)) return;
    ++mBursts;
    if (mShake) mShake->Shake(kShakePixels);
    if (mFlash) mFlash->Flash();
}

void FieldEffects::BoardCleared() {
    if (mBoardClear) mBoardClear->Show();
}

FieldEffects* ActiveFieldEffects() {
    Player* player = ActiveFieldPlayer();
    return player ? player->mEffects : nullptr;
}
