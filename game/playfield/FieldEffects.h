// The play field's flourishes, which only show and sound nothing: several bricks breaking within a
// moment (BreakBurst) shake the screen a few pixels and flash it, and a board cleared by play calls
// "Board clear!". The bricks report to it through the active launcher (ActiveFieldEffects); it
// reads nothing back into the game and draws from no random numbers.
#pragma once

#include "engine/core/GameObject.h"
#include "game/playfield/BreakBurst.h"

class CallOut;
class ScreenFlash;
class ScreenShake;

class FieldEffects : public engine::Component {
public:
    static constexpr float kShakePixels = 5;

    // Set by the screen's builder; any of them may be missing.
    ScreenShake* mShake = nullptr;
    ScreenFlash* mFlash = nullptr;
    CallOut* mBoardClear = nullptr;

    // A brick broke in play (a hit, a laser or a property brick; not a board swept or a row removed).
    void BrickBroke();
    // The last brick on the board broke in play.
    void BoardCleared();
    int bursts() const { return mBursts; }

private:
    BreakBurst mBurst;
    int mBursts = 0;
};

// The effects of the active launcher's field, or none.
FieldEffects* ActiveFieldEffects();
