// The scripted input's frames: taken one per frame in the order they were queued, also while the
// ring that holds them wraps round and grows with frames still waiting in it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/ScriptedInput.h"

namespace {

using engine::ScriptedInput;
using Action = ScriptedInput::Action;

// The x of each action of the next frame (the tests queue moves to tell frames apart).
std::vector<float> TakeXs(std::vector<Action>& frame) {
    ScriptedInput::TakeFrame(frame);
    std::vector<float> xs;
    for (const Action& a : frame) xs.push_back(a.position.x);
    return xs;
}

TEST(ScriptedInputTest, FramesComeOutInQueuedOrderWhileTheRingWrapsAndGrows) {
    ScriptedInput::Clear();
    std::vector<Action> frame;
    // Three frames queued and two taken: the next frames are queued behind the one left waiting,
    // then more than the ring holds, so it grows with its frames wrapped round.
    ScriptedInput::Move({1, 0});
    ScriptedInput::NextFrame();
    ScriptedInput::Move({2, 0});
    ScriptedInput::Move({3, 0});
    ScriptedInput::NextFrame();
    ScriptedInput::Move({4, 0});
    EXPECT_EQ(TakeXs(frame), (std::vector<float>{1}));
    EXPECT_EQ(TakeXs(frame), (std::vector<float>{2, 3}));
    for (float x = 5; x <= 9; ++x) {
        ScriptedInput::NextFrame();
        ScriptedInput::Move({x, 0});
    }
    EXPECT_FALSE(ScriptedInput::Empty());
    std::vector<std::vector<float>> taken;
    for (int i = 0; i < 6; ++i) taken.push_back(TakeXs(frame));
    EXPECT_EQ(taken, (std::vector<std::vector<float>>{{4}, {5}, {6}, {7}, {8}, {9}}));
    EXPECT_TRUE(ScriptedInput::Empty());
    EXPECT_TRUE(TakeXs(frame).empty()) << "nothing queued: an empty frame";
    // A frame begun with NextFrame on an empty script waits behind an empty one, as before.
    ScriptedInput::NextFrame();
    ScriptedInput::Move({10, 0});
    EXPECT_TRUE(TakeXs(frame).empty());
    EXPECT_EQ(TakeXs(frame), (std::vector<float>{10}));
    ScriptedInput::Move({11, 0});
    ScriptedInput::Clear();
    EXPECT_TRUE(ScriptedInput::Empty());
    EXPECT_TRUE(TakeXs(frame).empty()) << "cleared frames are gone";
}

}  // namespace
