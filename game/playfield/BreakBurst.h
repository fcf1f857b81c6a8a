// Tells a multi-break from single ones: kBreaks bricks breaking within kWindowSeconds of each other
// make a burst. The breaks that made one are used up, so a steady run of breaks makes a burst every
// kBreaks of them, not one per break. Times are game seconds.
#pragma once

#include <array>

class BreakBurst {
public:
    static constexpr int kBreaks = 3;
    static constexpr double kWindowSeconds = 0.3;

    // A brick broke at `now`: whether it completes a burst.
    bool Break(double now);
    void Reset() { mCount = 0; }

private:
    std::array<double, kBreaks> mTimes{};  // the breaks not yet used up, oldest first
    int mCount = 0;
};
