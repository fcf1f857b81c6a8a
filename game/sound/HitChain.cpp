/*
 * Raises the step by one per quick hit and holds it at 7; a time earlier than the last hit starts
 * over at 0.
 */
#include "game/sound/HitChain.h"

int HitChain::Hit(double now) {
    const bool chained = mStep >= 0 && now >= mLastHit && now - mLastHit <= kWindowSeconds;
    mStep = chained ? (mStep + 1 < kSteps ? mStep + 1 : mStep) : 0;
    mLastHit = now;
    return mStep;
}
