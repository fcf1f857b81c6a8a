/*
 * Pins down how a string-keyed message bus delivers calls, mostly on a local bus per test so that
 * no listeners carry over. Listeners append to a local log or bump a counter, and the checks
 * compare that with what one broadcast should have caused. The tests go from matching argument
 * types, through removal by id, by owner and by full cleanup, to changes made while a broadcast is
 * running. The last test goes through the static front, whose bus outlives a test and therefore
 * has to be emptied at both ends.
 */
#include "engine/bus/Messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* const kVideo = "MESSAGE_REWARDED_VIDEO_COMPLETE";
const char* const kAdEvent = "MESSAGE_ADSDK_EVENT";

// Runs a table of broadcasts against one fixed set of listeners. Each row expects the exact calls
// in registration order, so a listener of another message that fired by mistake would fail the row
// as well.
TEST(MessageBus, TypedBroadcastReachesTheListenersOfItsMessage) {
    MessageBus bus;
    std::vector<std::string> calls;
    bus.AddListener(kVideo, [&] { calls.push_back("video first"); });
    bus.AddListener(kVideo, [&] { calls.push_back("video second"); });
    bus.AddListener("ONE", [&](int a) { calls.push_back("one " + std::to_string(a)); });
    bus.AddListener("TEXT", [&](const std::string& s) { calls.push_back("text " + s); });
    // Taking the string by value or by const reference counts as the same signature, so one
    // broadcast of "TEXT" reaches both listeners. A literal and a string_view arrive as
    // std::string too.
    bus.AddListener("TEXT", [&](std::string s) { calls.push_back("text by value " + s); });
    bus.AddListener(kAdEvent, [&](std::string adapter, int event) {
        calls.push_back("ad " + adapter + " " + std::to_string(event));
    });
    bus.AddListener("THREE", [&](int a, bool b, double c) {
        calls.push_back("three " + std::to_string(a) + (b ? " yes " : " no ") + std::to_string(c));
    });
    bus.AddListener("FOUR", [&](int a, int b, int c, const std::string& d) {
        calls.push_back("four " + std::to_string(a + b + c) + d);
    });
    // A generic lambda has no single parameter list to deduce from, so the argument type is
    // spelled out here.
    bus.AddListener<int>("GENERIC", [&](auto v) { calls.push_back("generic " + std::to_string(v)); });

    // The stored lambdas capture the bus and the locals below by reference, so they may only run
    // while this test's scope is alive.
    struct Case {
        std::function<void()> broadcast;
        std::vector<std::string> expected;
    };
    const std::string adapter = "AdAdmob";
    // A plain broadcast of this value would carry a long, which does not match an int listener.
    // Naming the type in Broadcast<int> converts it first, and 42 arrives as an int.
    const long wide = 42;
    const std::vector<Case> cases = {
        {[&] { bus.Broadcast(kVideo); }, {"video first", "video second"}},
        {[&] { bus.Broadcast("ONE", 7); }, {"one 7"}},
        {[&] { bus.Broadcast("TEXT", "literal"); }, {"text literal", "text by value literal"}},
        {[&] { bus.Broadcast("TEXT", std::string_view("view")); }, {"text view", "text by value view"}},
        {[&] { bus.Broadcast(kAdEvent, adapter, 3); }, {"ad AdAdmob 3"}},
        {[&] { bus.Broadcast("THREE", 1, true, 0.5); }, {"three 1 yes 0.500000"}},
        {[&] { bus.Broadcast("FOUR", 1, 2, 3, "!"); }, {"four 6!"}},
        {[&] { bus.Broadcast<int>("ONE", wide); }, {"one 42"}},  // explicit types convert
        {[&] { bus.Broadcast("GENERIC", 9); }, {"generic 9"}},
        {[&] { bus.Broadcast("NOBODY_LISTENS", 1); }, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        calls.clear();
        cases[i].broadcast();
        EXPECT_EQ(calls, cases[i].expected) << "case " << i;
    }
}

// Covers the three ways a listener goes: by its id, by its owner, and with everything else in a
// cleanup.
TEST(MessageBus, RemovedListenersAreNoLongerCalled) {
    MessageBus bus;
    // The owners are plain ints whose values are never used; their addresses alone tell the two
    // groups apart.
    int owner1 = 0, owner2 = 0;
    std::vector<std::string> calls;
    const ListenerId first = bus.AddListener("M", [&] { calls.push_back("first"); });
    bus.AddListener(
        "M", [&] { calls.push_back("owner1 a"); }, &owner1);
    bus.AddListener(
        "N", [&] { calls.push_back("owner1 b"); }, &owner1);
    bus.AddListener(
        "M", [&] { calls.push_back("owner2"); }, &owner2);
    EXPECT_NE(first, 0u);
    // Counts "M" alone: first, owner1 a and owner2 make 3, while owner1 b is filed under "N".
    EXPECT_EQ(bus.ListenerCount("M"), 3);

    EXPECT_TRUE(bus.RemoveListener(first));
    // Removing twice, or with an id that was not handed out, returns false and leaves the other
    // listeners in place.
    EXPECT_FALSE(bus.RemoveListener(first));
    EXPECT_FALSE(bus.RemoveListener(12345));
    // Removal by owner works across messages: one listener under "M" and one under "N" give 2,
    // which leaves "N" empty.
    EXPECT_EQ(bus.RemoveListeners(&owner1), 2);
    EXPECT_FALSE(bus.HasListener("N"));
    bus.Broadcast("M");
    bus.Broadcast("N");
    EXPECT_EQ(calls, (std::vector<std::string>{"owner2"}));

    const ListenerId kept = bus.AddListener("M", [&] { calls.push_back("after cleanup"); });
    bus.Cleanup();
    EXPECT_FALSE(bus.HasListener("M"));
    // An id from before the cleanup no longer refers to anything, so removing it reports false.
    EXPECT_FALSE(bus.RemoveListener(kept));
    calls.clear();
    bus.Broadcast("M");
    EXPECT_TRUE(calls.empty());
}

// Each listener is checked against the argument types on its own. One that does not match is
// skipped with an error, and the others still get the call.
TEST(MessageBus, MismatchedArgumentsAreLoggedAndSkipped) {
    MessageBus bus;
    std::vector<std::string> calls;
    bus.AddListener("M", [&](int v) { calls.push_back("int " + std::to_string(v)); });
    bus.AddListener("M", [&](const std::string& s) { calls.push_back("string " + s); });

    struct Case {
        std::function<void()> broadcast;
        std::vector<std::string> expected;
        // One error is expected per skipped listener: broadcasting 5 suits the int listener and
        // fails the string one, giving 1, while no arguments at all fail both, giving 2.
        int errors;
    };
    const std::vector<Case> cases = {
        {[&] { bus.Broadcast("M", 5); }, {"int 5"}, 1}, {[&] { bus.Broadcast("M", "five"); }, {"string five"}, 1},
        {[&] { bus.Broadcast("M"); }, {}, 2},           {[&] { bus.Broadcast("M", 5L); }, {}, 2},  // long is not int
        {[&] { bus.Broadcast("M", 5, 6); }, {}, 2},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        calls.clear();
        // Made anew for each row so that the count covers only that row's broadcast.
        LogCapture log;
        cases[i].broadcast();
        EXPECT_EQ(calls, cases[i].expected) << "case " << i;
        EXPECT_EQ(log.Count("Messenger: \"M\" was broadcast with"), cases[i].errors) << "case " << i;
    }

    // The log line has to name both sides of the mismatch, the broadcast types and the listener's
    // types, so that the wrong call can be found from it.
    LogCapture log;
    bus.Broadcast("M", 1.5);
    EXPECT_TRUE(log.Contains("broadcast with (double) but listener"));
    EXPECT_TRUE(log.Contains("takes (std::string)"));
}

// Listeners here remove, add and clean up while the bus is walking them. Removals count at once,
// additions only from the next broadcast.
TEST(MessageBus, ListenersChangedDuringABroadcastDoNotBreakIt) {
    MessageBus bus;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the lambdas read these ids by reference, and the ids
    // are known only once AddListener has returned.
    ListenerId later = 0;
    ListenerId self = 0;
    bus.AddListener("M", [&] {
        calls.push_back("remover");
        bus.RemoveListener(later);  // not yet called in this broadcast: it must not be
    });
    self = bus.AddListener("M", [&] {
        calls.push_back("self-remover");
        bus.RemoveListener(self);  // its own std::function stays alive until it returns
    });
    // Adds one more listener on every run. The second broadcast therefore calls "added" once, for
    // the one from the first broadcast, and registers another that is not called yet.
    bus.AddListener("M", [&] {
        calls.push_back("adder");
        bus.AddListener("M", [&] { calls.push_back("added"); });
    });
    later = bus.AddListener("M", [&] { calls.push_back("later"); });

    bus.Broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "self-remover", "adder"}));

    calls.clear();
    bus.Broadcast("M");  // the added listener joins from the next broadcast on
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "adder", "added"}));

    // A cleanup from inside a listener stops the rest of that broadcast.
    MessageBus other;
    calls.clear();
    other.AddListener("M", [&] {
        calls.push_back("cleaner");
        other.Cleanup();
    });
    other.AddListener("M", [&] { calls.push_back("after cleaner"); });
    other.Broadcast("M");
    EXPECT_EQ(calls, (std::vector<std::string>{"cleaner"}));

    // A listener may broadcast again; each broadcast walks its own list.
    MessageBus nested;
    int depth = 0;
    nested.AddListener("M", [&](int level) {
        ++depth;
        // Levels 1, 2 and 3 each enter once and the third stops the recursion, so depth ends at 3.
        if (level < 3) nested.Broadcast("M", level + 1);
    });
    nested.Broadcast("M", 1);
    EXPECT_EQ(depth, 3);
}

TEST(Messenger, FacadeSharesOneBusForTheRun) {
    // The bus is shared by the whole process, so listeners left by an earlier test would otherwise
    // be called here too.
    Messenger::Cleanup();
    int owner = 0;
    int gifts = 0;
    Messenger::AddListener(
        kVideo, [&] { gifts += 10; }, &owner);
    Messenger::Broadcast(kVideo);
    EXPECT_EQ(gifts, 10);
    EXPECT_TRUE(Messenger::Bus().HasListener(kVideo));
    EXPECT_EQ(Messenger::RemoveListeners(&owner), 1);
    Messenger::Broadcast(kVideo);
    EXPECT_EQ(gifts, 10);

    const ListenerId id = Messenger::AddListener(kVideo, [&] { gifts += 1; });
    // Besides being checked, this drops the listener that holds a reference to the local counter,
    // which must not be called after the test returns.
    Messenger::Cleanup();
    EXPECT_FALSE(Messenger::RemoveListener(id));
    Messenger::Broadcast(kVideo);
    EXPECT_EQ(gifts, 10);
}

}  // namespace
}  // namespace engine
