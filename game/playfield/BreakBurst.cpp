#include "game/playfield/BreakBurst.h"

bool BreakBurst::Break(double now) {
    // Breaks that fell out of the window no longer count.
    int kept = 0;
    for (int i = 0; i < mCount; ++i) {
        const double t = mTimes[static_cast<std::size_t>(i)];
        if (t <= now && now - t <= kWindowSeconds) mTimes[static_cast<std::size_t>(kept++)] = t;
    }
    mCount = kept;
    mTimes[static_cast<std::size_t>(mCount++)] = now;
    if (mCount < kBreaks) return false;
    mCount = 0;
    return true;
}
