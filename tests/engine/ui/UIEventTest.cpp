/*
 * Checks that listeners added or removed while an event is being invoked take effect from the next
 * invocation, by recording each call as a letter and its value.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIEvent.h"

namespace {

TEST(UIEvent, ChangesMadeWhileInvokingApplyFromTheNextInvocation) {
    engine::UIEvent<int> event;
    std::string calls;
    int second = 0;
    event.AddListener([&](int v) {
        calls += "a" + std::to_string(v);
        if (v == 1) {
            // Done for the value 1 alone, so the second invocation adds no further listener.
            event.RemoveListener(second);
            event.AddListener([&](int w) { calls += "c" + std::to_string(w); });
        }
    });
    second = event.AddListener([&](int v) { calls += "b" + std::to_string(v); });
    event.Invoke(1);
    EXPECT_EQ(calls, "a1b1") << "the removed listener still hears this one, the new one does not";
    EXPECT_EQ(event.listenerCount(), 2);
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, "a2c2");
    calls.clear();
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(calls, "");
}

}  // namespace
