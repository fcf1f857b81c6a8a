// The rising pitch of quick brick hits: one step up per hit within the window, held at the top, back
// to the bottom after a pause or when a volley starts or ends.
#include "game/sound/HitChain.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ChainCase {
    const char* name;
    std::vector<double> hits;  // times of the hits, seconds
    std::vector<int> steps;    // the step each sounds at
};

TEST(HitChainTest, QuickHitsRiseAndAPauseStartsAgain) {
    const double w = HitChain::kWindowSeconds;
    const ChainCase cases[] = {
        {"a lone hit is plain", {1.0}, {0}},
        {"quick hits rise a step each", {1.0, 1.1, 1.2, 1.3}, {0, 1, 2, 3}},
        {"at the window's edge still chained", {1.0, 1.0 + w}, {0, 1}},
        {"a pause longer than the window starts again", {1.0, 1.1, 1.1 + w + 0.01, 1.2 + w}, {0, 1, 0, 1}},
        {"hits of one tick rise too", {2.0, 2.0, 2.0}, {0, 1, 2}},
        {"the top step holds", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, {0, 1, 2, 3, 4, 5, 6, 7, 7, 7}},
        {"time going back (a new game's clock) starts again", {5.0, 5.1, 1.0}, {0, 1, 0}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        HitChain chain;
        std::vector<int> steps;
        for (double t : c.hits) steps.push_back(chain.Hit(t));
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(HitChainTest, TheEndOfAVolleyStartsTheChainAgain) {
    HitChain chain;
    chain.Hit(1.0);
    chain.Hit(1.1);
    EXPECT_EQ(chain.step(), 1);
    chain.Reset();
    EXPECT_EQ(chain.step(), -1);
    EXPECT_EQ(chain.Hit(1.15), 0) << "within the window, but the volley ended";
}

}  // namespace
