// The field's look-only flourishes on their own: what makes a multi-break, the trail's ring of
// places, and the curves of the shake, the flash and the call-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/playfield/BallTrail.h"
#include "game/playfield/BreakBurst.h"
#include "game/playfield/CallOut.h"
#include "game/playfield/ScreenFlash.h"
#include "game/playfield/ScreenShake.h"

namespace {

// Checks five small effect classes with times and places handed in by the tests, so no scene,
// clock or drawing is needed. BreakBurst and BallTrail keep state between calls, so each test or
// case builds its own object and feeds it in order. Shake, flash and call-out are static functions
// of elapsed time, sampled at their edges and in between. Limits come from the classes' own
// constants, so most checks follow a retuned length.
struct BurstCase {
    const char* name;
    std::vector<double> breaks;
    std::vector<int> bursts;  // the indices of the breaks that complete a burst
};

TEST(BreakBurstTest, SeveralBreaksInAMomentMakeABurst) {
    // Cases near the edge are built from the window itself. With steps of 0.6 w, three breaks in a
    // row span 1.2 w, so no three ever fit.
    const double w = BreakBurst::kWindowSeconds;
    const BurstCase cases[] = {
        {"two breaks are not enough", {1.0, 1.05}, {}},
        {"three within the window", {1.0, 1.1, 1.2}, {2}},
        {"three at once (a laser's row)", {3.0, 3.0, 3.0}, {2}},
        {"spread wider than the window", {1.0, 1.0 + w * 0.6, 1.0 + w * 1.2, 1.0 + w * 1.8}, {}},
        {"the oldest falls out, the next two join", {1.0, 1.0 + w + 0.05, 1.0 + w + 0.1, 1.0 + w + 0.15}, {3}},
        {"a steady run bursts every third break", {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3}, {2, 5}},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh counter for each case, since breaks remembered from the last case would count
        // towards this one. A burst uses up its breaks: in the steady run 0, 0.05 and 0.1 complete
        // one at index 2, and index 3 starts the next three.
        BreakBurst burst;
        std::vector<int> made;
        for (std::size_t i = 0; i < c.breaks.size(); ++i) {
            if (burst.Break(c.breaks[i])) made.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(made, c.bursts);
    }
}

TEST(BallTrailTest, KeepsTheNewestPlacesNewestFirst) {
    BallTrail trail;
    EXPECT_EQ(trail.count(), 0);
    // Three more than the ring holds, so places 0, 1 and 2 are overwritten. Age 0 is then kPoints
    // + 2 and the oldest, age kPoints - 1, is 3.
    for (int i = 0; i < BallTrail::kPoints + 3; ++i) trail.Record({static_cast<float>(i), 0});
    ASSERT_EQ(trail.count(), BallTrail::kPoints) << "a fixed ring";
    for (int age = 0; age < trail.count(); ++age) {
        EXPECT_EQ(trail.At(age).x, static_cast<float>(BallTrail::kPoints + 2 - age)) << "age " << age;
    }
    trail.Clear();
    EXPECT_EQ(trail.count(), 0);
    trail.Record({7, 8});
    EXPECT_EQ(trail.count(), 1);
    EXPECT_EQ(trail.At(0).y, 8);
}

// The largest shift over a stretch of a shake, in pixels.
float LargestShift(float pixels, float from, float to) {
    float most = 0;
    // Samples every millisecond, short of the end, because the shake swings and a single moment
    // could fall on a small offset.
    for (float t = from; t < to; t += 0.001f) most = std::max(most, ScreenShake::OffsetAt(pixels, t).Magnitude());
    return most;
}

TEST(ScreenShakeTest, AFewPixelsThatDieAwayWithinAFractionOfASecond) {
    const float k = ScreenShake::kSeconds;
    EXPECT_LE(k, 0.5f);
    EXPECT_GE(LargestShift(5, 0, 0.05f), 3) << "it is seen";
    // Both axes can reach the strength at once, so the bound is the diagonal: 5 * 1.414 + 0.5,
    // about 7.57 pixels.
    EXPECT_LE(LargestShift(5, 0, k), 5 * std::sqrt(2.f) + 0.5f) << "within its strength";
    EXPECT_LE(LargestShift(100, 0, k), ScreenShake::kMostPixels * std::sqrt(2.f) + 0.5f) << "never more than a few";
    EXPECT_LT(LargestShift(5, k * 0.8f, k), LargestShift(5, 0, k * 0.2f)) << "it decays";
    // The end itself already counts as over, and a time before the start gives no shift either.
    for (float t : {k, k + 0.01f, 1.f, -0.1f}) {
        const engine::Vector2 at = ScreenShake::OffsetAt(5, t);
        EXPECT_EQ(at.x, 0) << t;
        EXPECT_EQ(at.y, 0) << t;
    }
    const engine::Vector2 at = ScreenShake::OffsetAt(5, 0.037f);
    EXPECT_EQ(at.x, std::round(at.x)) << "whole pixels: the picture stays sharp";
    EXPECT_EQ(at.y, std::round(at.y));
}

TEST(ScreenFlashTest, LightsAtOnceAndFades) {
    const float k = ScreenFlash::kSeconds;
    // Full strength at time 0, with no ramp up.
    EXPECT_FLOAT_EQ(ScreenFlash::AlphaAt(0.3f, 0), 0.3f);
    EXPECT_GT(ScreenFlash::AlphaAt(0.3f, k * 0.25f), ScreenFlash::AlphaAt(0.3f, k * 0.75f));
    EXPECT_EQ(ScreenFlash::AlphaAt(0.3f, k), 0);
    EXPECT_EQ(ScreenFlash::AlphaAt(0.3f, -0.01f), 0);
    EXPECT_LE(k, 0.3f) << "brief";
}

TEST(CallOutTest, PopsInStaysAndFadesOut) {
    EXPECT_FLOAT_EQ(CallOut::ScaleAt(0), CallOut::kStartScale);
    float most = 0;
    for (float t = 0; t < CallOut::kPopSeconds; t += 0.01f) most = std::max(most, CallOut::ScaleAt(t));
    EXPECT_GT(most, 1) << "a little overshoot";
    EXPECT_FLOAT_EQ(CallOut::ScaleAt(CallOut::kPopSeconds), 1);
    EXPECT_FLOAT_EQ(CallOut::AlphaAt(CallOut::kPopSeconds + CallOut::kHoldSeconds * 0.5f), 1);
    const float fadeFrom = CallOut::kPopSeconds + CallOut::kHoldSeconds;
    // Half way through the fade the alpha is half; the tolerance takes up the rounding of the
    // summed times.
    EXPECT_NEAR(CallOut::AlphaAt(fadeFrom + CallOut::kFadeSeconds * 0.5f), 0.5f, 1e-4f);
    EXPECT_EQ(CallOut::AlphaAt(fadeFrom + CallOut::kFadeSeconds), 0);
}

}  // namespace
