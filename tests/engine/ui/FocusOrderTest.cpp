// Where the menu focus goes: the nearest rect in a direction, reading order for Tab, the largest
// first; laid out as home is (a column of wide buttons over a row of round ones) and as a pop-up
// with two buttons side by side.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FocusOrder.h"

namespace {

using engine::FocusDirection;
using engine::FocusOrder;
using engine::Rect;

// Screen pixels, origin bottom-left: three wide buttons, then three round ones under them.
const std::vector<Rect> kHome = {
    {120, 700, 480, 110},  // 0 Endless
    {120, 560, 480, 110},  // 1 Daily
    {120, 420, 480, 110},  // 2 One shot
    {120, 180, 110, 110},  // 3 shop
    {300, 180, 110, 110},  // 4 options
    {480, 180, 110, 110},  // 5 gift
};

TEST(FocusOrder, ADirectionGoesToTheNearestThatWayOrStays) {
    const struct {
        int from;
        FocusDirection direction;
        int to;
    } cases[] = {
        {0, FocusDirection::Down, 1}, {1, FocusDirection::Down, 2},  {2, FocusDirection::Down, 4},
        {1, FocusDirection::Up, 0},   {0, FocusDirection::Up, 0},    {0, FocusDirection::Left, 0},
        {4, FocusDirection::Left, 3}, {4, FocusDirection::Right, 5}, {5, FocusDirection::Right, 5},
        {3, FocusDirection::Up, 2},   {5, FocusDirection::Up, 2},    {4, FocusDirection::Down, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << static_cast<int>(c.direction));
        EXPECT_EQ(FocusOrder::Next(kHome, c.from, c.direction), c.to);
    }
}

TEST(FocusOrder, AGapAcrossWeighsTwiceTheDistanceAlong) {
    // From the bottom: one button straight up far away, one up and to the side near by.
    const std::vector<Rect> rects = {{300, 100, 100, 50}, {300, 500, 100, 50}, {500, 200, 100, 50}};
    EXPECT_EQ(FocusOrder::Next(rects, 0, FocusDirection::Up), 2) << "75 along + 2 x 100 apart + 20 < 375 along";
    const std::vector<Rect> farther = {{300, 100, 100, 50}, {300, 500, 100, 50}, {600, 200, 100, 50}};
    EXPECT_EQ(FocusOrder::Next(farther, 0, FocusDirection::Up), 1) << "75 along + 2 x 200 apart + 25 > 375 along";
}

TEST(FocusOrder, AmongThoseInLineTheOneWhoseCentreIsNearestAcrossWins) {
    // A wide button over three round ones: down goes to the middle one.
    const std::vector<Rect> rects = {
        {100, 400, 500, 100}, {100, 100, 100, 100}, {300, 100, 100, 100}, {500, 100, 100, 100}};
    EXPECT_EQ(FocusOrder::Next(rects, 0, FocusDirection::Down), 2);
}

TEST(FocusOrder, TabWalksTheRowsFromTheTopLeftToRightAndWraps) {
    // Given out of order; a pop-up's row of two buttons under its close button.
    const std::vector<Rect> rects = {{400, 300, 200, 80}, {600, 800, 60, 60}, {100, 310, 200, 80}, {100, 100, 500, 80}};
    std::vector<int> order;
    FocusOrder::ReadingOrder(rects, order);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(FocusOrder::Step(rects, 2, 1), 0);
    EXPECT_EQ(FocusOrder::Step(rects, 3, 1), 1) << "wraps to the top";
    EXPECT_EQ(FocusOrder::Step(rects, 1, -1), 3) << "back from the top to the bottom";
    std::vector<int> home;
    FocusOrder::ReadingOrder(kHome, home);
    EXPECT_EQ(home, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(FocusOrder, TheFirstFocusIsTheLargestAndTheFirstInReadingOrderAmongEquals) {
    EXPECT_EQ(FocusOrder::First(kHome), 0);
    const std::vector<Rect> popup = {{600, 800, 60, 60}, {100, 300, 200, 80}, {100, 100, 500, 80}};
    EXPECT_EQ(FocusOrder::First(popup), 2);
    EXPECT_EQ(FocusOrder::First({}), -1);
    // One size scaled to the screen comes out a hair apart: the top one still comes first.
    const std::vector<Rect> scaled = {{100, 500, 300, 80}, {100, 400, 300.2f, 80}, {100, 300, 300, 80.1f}};
    EXPECT_EQ(FocusOrder::First(scaled), 0);
    EXPECT_EQ(FocusOrder::Next({}, 0, FocusDirection::Up), -1);
}

}  // namespace
