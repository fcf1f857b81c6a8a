/*
 * Checks the message bus and its static facade, first at compile time and then at run time. The
 * concepts and static assertions settle which arguments and handlers the templates accept, so a
 * conversion let in by mistake breaks the build. The runtime tests register lambdas that write to
 * local variables captured by reference, broadcast, and compare what was recorded, which checks
 * order, count and arguments together. The bus tests work on local buses, while the facade test
 * uses the one shared bus and so has to clear it before and after its own listeners.
 */
#include "engine/bus/Messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr Message<> kVideo{"MESSAGE_REWARDED_VIDEO_COMPLETE"};
constexpr Message<> kM{"M"};
constexpr Message<> kN{"N"};

// A handler or an argument that does not fit the message is not a call the bus or its facade offers.
template <class M, class... Given>
concept Broadcastable = requires(MessageBus& bus, const M& message, const Given&... given) {
    // Both calls must compile for the concept to hold. A positive assertion therefore covers the
    // bus and the facade together, while a negative one is already satisfied when one of them
    // refuses.
    bus.Broadcast(message, given...);
    Messenger::Broadcast(message, given...);
};
template <class M, class F>
concept Listenable = requires(MessageBus& bus, const M& message, F handler) {
    // Function pointer types are enough to probe this, because only the handler's parameter list
    // matters and nothing is ever called.
    bus.AddListener(message, handler);
    Messenger::AddListener(message, handler);
};
// A scoped enum has no implicit conversion to int, which makes it a fitting argument to be
// refused.
enum class Kind { first };
// The pair checks pointer arguments: Derived* converts to Base* implicitly, but the way back needs
// a cast and must be refused.
struct Base {};
struct Derived : Base {};
using ByNumber = Message<int>;
static_assert(Broadcastable<ByNumber, int>);
// Accepted because int holds both values of bool, so nothing can be lost.
static_assert(Broadcastable<ByNumber, bool>);
static_assert(!Broadcastable<ByNumber, long>, "narrowing");
static_assert(!Broadcastable<ByNumber, double>, "narrowing");
static_assert(!Broadcastable<ByNumber, std::string>);
static_assert(!Broadcastable<ByNumber, Kind>);
static_assert(!Broadcastable<ByNumber>);
static_assert(!Broadcastable<ByNumber, int, int>);
static_assert(Broadcastable<Message<long>, int>);
static_assert(Broadcastable<Message<std::string>, const char*>);
// The constructor of std::string that takes a string_view is explicit, so a check for implicit
// conversion alone would refuse this call.
static_assert(Broadcastable<Message<std::string>, std::string_view>);
static_assert(!Broadcastable<Message<std::string>, int>);
static_assert(Broadcastable<Message<Base*>, Derived*>);
static_assert(!Broadcastable<Message<Derived*>, Base*>);
static_assert(Listenable<ByNumber, void (*)(int)>);
// A handler need not name the exact argument type: the int converts to a temporary long that the
// const reference binds to.
static_assert(Listenable<ByNumber, void (*)(const long&)>);
static_assert(!Listenable<ByNumber, void (*)(const std::string&)>);
// A handler may not leave arguments out; the number of parameters has to match the message.
static_assert(!Listenable<ByNumber, void (*)()>);
static_assert(!Listenable<Message<>, void (*)(int)>);
static_assert(!Listenable<Message<int, int>, void (*)(int)>);

// All listeners are registered before the first broadcast, so a call that strays to another
// message's listener shows up as an extra string in that case.
TEST(MessageBus, TypedBroadcastReachesTheListenersOfItsMessage) {
    MessageBus bus;
    std::vector<std::string> calls;
    bus.AddListener(kVideo, [&] { calls.push_back("video first"); });
    bus.AddListener(kVideo, [&] { calls.push_back("video second"); });
    constexpr Message<int> kOne{"ONE"};
    constexpr Message<std::string> kText{"TEXT"};
    constexpr Message<std::string, int> kAdEvent{"MESSAGE_ADSDK_EVENT"};
    constexpr Message<int, bool, double> kThree{"THREE"};
    constexpr Message<int, int, int, std::string> kFour{"FOUR"};
    constexpr Message<long> kWide{"WIDE"};
    constexpr Message<int> kGeneric{"GENERIC"};
    constexpr Message<int> kNobody{"NOBODY_LISTENS"};
    bus.AddListener(kOne, [&](int a) { calls.push_back("one " + std::to_string(a)); });
    bus.AddListener(kText, [&](const std::string& s) { calls.push_back("text " + s); });
    // Shares its message with the listener above. Both must receive the whole text, so delivery to
    // one listener may not move the argument away from the next.
    bus.AddListener(kText, [&](std::string s) { calls.push_back("text by value " + s); });
    bus.AddListener(kAdEvent, [&](std::string adapter, int event) {
        calls.push_back("ad " + adapter + " " + std::to_string(event));
    });
    bus.AddListener(kThree, [&](int a, bool b, double c) {
        // std::to_string prints a double with six decimals, hence 0.5 is expected as "0.500000".
        calls.push_back("three " + std::to_string(a) + (b ? " yes " : " no ") + std::to_string(c));
    });
    bus.AddListener(kFour, [&](int a, int b, int c, const std::string& d) {
        // The three numbers are added before printing: 1, 2 and 3 with "!" give "four 6!".
        calls.push_back("four " + std::to_string(a + b + c) + d);
    });
    bus.AddListener(kWide, [&](long v) { calls.push_back("wide " + std::to_string(v)); });
    // The parameter type is deduced from what the bus passes. An int prints as "9", whereas a
    // double would print as "9.000000".
    bus.AddListener(kGeneric, [&](auto v) { calls.push_back("generic " + std::to_string(v)); });

    struct Case {
        // Wrapping the call in a std::function lets broadcasts with different argument types share
        // one table.
        std::function<void()> broadcast;
        std::vector<std::string> expected;
    };
    const std::string adapter = "AdAdmob";
    const int narrow = 42;
    const std::vector<Case> cases = {
        {[&] { bus.Broadcast(kVideo); }, {"video first", "video second"}},
        {[&] { bus.Broadcast(kOne, 7); }, {"one 7"}},
        {[&] { bus.Broadcast(kText, "literal"); }, {"text literal", "text by value literal"}},
        {[&] { bus.Broadcast(kText, std::string_view("view")); }, {"text view", "text by value view"}},
        {[&] { bus.Broadcast(kAdEvent, adapter, 3); }, {"ad AdAdmob 3"}},
        {[&] { bus.Broadcast(kThree, 1, true, 0.5); }, {"three 1 yes 0.500000"}},
        {[&] { bus.Broadcast(kFour, 1, 2, 3, "!"); }, {"four 6!"}},
        {[&] { bus.Broadcast(kWide, narrow); }, {"wide 42"}},  // a value that does not narrow converts
        {[&] { bus.Broadcast(kGeneric, 9); }, {"generic 9"}},
        {[&] { bus.Broadcast(kNobody, 1); }, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        calls.clear();
        cases[i].broadcast();
        EXPECT_EQ(calls, cases[i].expected) << "case " << i;
    }
}

TEST(MessageBus, RemovedListenersAreNoLongerCalled) {
    MessageBus bus;
    // Only the addresses serve, as keys that group listeners; the values are never read.
    int owner1 = 0, owner2 = 0;
    std::vector<std::string> calls;
    const ListenerId first = bus.AddListener(kM, [&] { calls.push_back("first"); });
    bus.AddListener(
        kM, [&] { calls.push_back("owner1 a"); }, &owner1);
    bus.AddListener(
        kN, [&] { calls.push_back("owner1 b"); }, &owner1);
    bus.AddListener(
        kM, [&] { calls.push_back("owner2"); }, &owner2);
    EXPECT_NE(first, 0u);
    // Counts the listeners of one message only: "first", "owner1 a" and "owner2". "owner1 b"
    // listens to kN.
    EXPECT_EQ(bus.ListenerCount(kM), 3);

    EXPECT_TRUE(bus.RemoveListener(first));
    // An id that was already removed and one that was never handed out get the same answer, false.
    EXPECT_FALSE(bus.RemoveListener(first));
    EXPECT_FALSE(bus.RemoveListener(12345));
    // Removal by owner reaches across messages: one listener goes from kM and one from kN, which
    // leaves kN with none.
    EXPECT_EQ(bus.RemoveListeners(&owner1), 2);
    EXPECT_FALSE(bus.HasListener(kN));
    bus.Broadcast(kM);
    bus.Broadcast(kN);
    EXPECT_EQ(calls, (std::vector<std::string>{"owner2"}));

    const ListenerId kept = bus.AddListener(kM, [&] { calls.push_back("after cleanup"); });
    bus.Cleanup();
    EXPECT_FALSE(bus.HasListener(kM));
    // Cleanup also ends the ids handed out before it, so a late removal finds nothing.
    EXPECT_FALSE(bus.RemoveListener(kept));
    calls.clear();
    bus.Broadcast(kM);
    EXPECT_TRUE(calls.empty());
}

TEST(MessageBus, OneNameWithOtherArgumentsIsLoggedAndSkipped) {
    MessageBus bus;
    std::vector<std::string> calls;
    // These messages share the text "M" with kM and differ only in argument types, so the bus has
    // to compare types for each listener at run time.
    constexpr Message<int> kNumber{"M"};
    constexpr Message<std::string> kText{"M"};
    constexpr Message<long> kWide{"M"};
    constexpr Message<int, int> kPair{"M"};
    constexpr Message<double> kFraction{"M"};
    bus.AddListener(kNumber, [&](int v) { calls.push_back("int " + std::to_string(v)); });
    bus.AddListener(kText, [&](const std::string& s) { calls.push_back("string " + s); });

    struct Case {
        std::function<void()> broadcast;
        std::vector<std::string> expected;
        // One line is logged for each listener skipped. With an int and a string listener
        // registered, a matching broadcast logs 1 and a broadcast that fits neither logs 2.
        int errors;
    };
    const std::vector<Case> cases = {
        {[&] { bus.Broadcast(kNumber, 5); }, {"int 5"}, 1},
        {[&] { bus.Broadcast(kText, "five"); }, {"string five"}, 1},
        {[&] { bus.Broadcast(kM); }, {}, 2},
        {[&] { bus.Broadcast(kWide, 5L); }, {}, 2},  // long is not int
        {[&] { bus.Broadcast(kPair, 5, 6); }, {}, 2},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        calls.clear();
        // A new capture for each case keeps lines logged by earlier cases out of the count.
        LogCapture log;
        cases[i].broadcast();
        EXPECT_EQ(calls, cases[i].expected) << "case " << i;
        EXPECT_EQ(log.Count("Messenger: \"M\" was broadcast with"), cases[i].errors) << "case " << i;
    }

    LogCapture log;
    bus.Broadcast(kFraction, 1.5);
    EXPECT_TRUE(log.Contains("broadcast with (double) but listener"));
    EXPECT_TRUE(log.Contains("takes (std::string)"));
}

TEST(MessageBus, ListenersChangedDuringABroadcastDoNotBreakIt) {
    MessageBus bus;
    std::vector<std::string> calls;
    // Both ids are declared before the lambdas that use them and captured by reference, so the
    // lambdas see the values assigned later. A capture by value would keep 0.
    ListenerId later = 0;
    ListenerId self = 0;
    bus.AddListener(kM, [&] {
        calls.push_back("remover");
        bus.RemoveListener(later);  // not yet called in this broadcast: it must not be
    });
    self = bus.AddListener(kM, [&] {
        calls.push_back("self-remover");
        bus.RemoveListener(self);  // its own std::function stays alive until it returns
    });
    bus.AddListener(kM, [&] {
        calls.push_back("adder");
        // Runs on every broadcast that reaches it, so the second broadcast calls the listener
        // added by the first and registers another that is not called yet.
        bus.AddListener(kM, [&] { calls.push_back("added"); });
    });
    later = bus.AddListener(kM, [&] { calls.push_back("later"); });

    bus.Broadcast(kM);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "self-remover", "adder"}));

    calls.clear();
    bus.Broadcast(kM);  // the added listener joins from the next broadcast on
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "adder", "added"}));

    // A cleanup from inside a listener stops the rest of that broadcast.
    MessageBus other;
    calls.clear();
    other.AddListener(kM, [&] {
        calls.push_back("cleaner");
        other.Cleanup();
    });
    other.AddListener(kM, [&] { calls.push_back("after cleaner"); });
    other.Broadcast(kM);
    EXPECT_EQ(calls, (std::vector<std::string>{"cleaner"}));

    // A listener may broadcast again; each broadcast walks its own list.
    MessageBus nested;
    int depth = 0;
    constexpr Message<int> kLevel{"LEVEL"};
    nested.AddListener(kLevel, [&](int level) {
        ++depth;
        // Level 1 broadcasts 2 and level 2 broadcasts 3, where the chain stops, so the listener
        // runs three times.
        if (level < 3) nested.Broadcast(kLevel, level + 1);
    });
    nested.Broadcast(kLevel, 1);
    EXPECT_EQ(depth, 3);
}

TEST(Messenger, FacadeSharesOneBusForTheRun) {
    // The shared bus outlives a single test, so listeners left by earlier code are cleared first.
    Messenger::Cleanup();
    int owner = 0;
    int gifts = 0;
    Messenger::AddListener(
        kVideo, [&] { gifts += 10; }, &owner);
    Messenger::Broadcast(kVideo);
    EXPECT_EQ(gifts, 10);
    // Bus() must expose the same bus that the static calls work on.
    EXPECT_TRUE(Messenger::Bus().HasListener(kVideo));
    EXPECT_EQ(Messenger::RemoveListeners(&owner), 1);
    Messenger::Broadcast(kVideo);
    EXPECT_EQ(gifts, 10);

    const ListenerId id = Messenger::AddListener(kVideo, [&] { gifts += 1; });
    // The listener holds a reference to the local gifts, so it must be gone from the shared bus
    // before this function returns.
    Messenger::Cleanup();
    EXPECT_FALSE(Messenger::RemoveListener(id));
    Messenger::Broadcast(kVideo);
    EXPECT_EQ(gifts, 10);
}

}  // namespace
}  // namespace engine
