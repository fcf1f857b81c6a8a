#include "engine/thread/Worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/LifeToken.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// What the jobs of a test did, in order, and on which thread.
struct Trace {
    std::mutex mutex;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;

    void Add(int n) {
        std::lock_guard lock(mutex);
        ran.push_back(n);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<int> Ran() {
        std::lock_guard lock(mutex);
        return ran;
    }
};

// Holds the worker busy in a first job until the test lets it go, so that later jobs wait their turn.
struct Hold {
    std::latch started{1};
    std::latch release{1};

    void Start(Worker& worker) {
        worker.Post([this] {
            started.count_down();
            release.wait();
        });
        started.wait();
    }
};

TEST(Worker, RunsJobsInOrderOnItsThreadAndTheQueuePolicyDecidesWhichRun) {
    struct Case {
        Worker::Queue queue;
        std::vector<int> ran;  // of jobs 1..5 posted while the worker was busy
    };
    for (const Case& c : {Case{Worker::Queue::All, {1, 2, 3, 4, 5}}, Case{Worker::Queue::NewestOnly, {5}}}) {
        Trace trace;
        Hold hold;
        Worker worker({.queue = c.queue});
        hold.Start(worker);
        std::vector<std::uint64_t> tickets;
        for (int n = 1; n <= 5; ++n) tickets.push_back(worker.Post([&trace, n] { trace.Add(n); }));
        EXPECT_TRUE(trace.Ran().empty());
        hold.release.count_down();
        worker.WaitFor(tickets[1]);  // a replaced job is covered by the one that replaced it
        ASSERT_FALSE(trace.Ran().empty());
        EXPECT_EQ(trace.Ran().front(), c.ran.front());
        worker.Drain();
        EXPECT_EQ(trace.Ran(), c.ran);
        for (std::thread::id id : trace.threads) EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(Worker, DrainWaitsForTheJobsPostedBeforeIt) {
    Trace trace;
    Hold hold;
    Worker worker;
    hold.Start(worker);
    worker.Post([&] { trace.Add(1); });
    EXPECT_FALSE(worker.Drain(50ms)) << "a job still waits";
    EXPECT_EQ(worker.Pending(), 2u);
    hold.release.count_down();
    EXPECT_TRUE(worker.Drain(5s));
    EXPECT_EQ(trace.Ran(), std::vector<int>{1});
    EXPECT_EQ(worker.Pending(), 0u);
}

TEST(Worker, StopFinishesOrDropsTheWaitingJobsAsSetUp) {
    struct Case {
        Worker::AtStop atStop;
        std::vector<int> ran;
    };
    for (const Case& c : {Case{Worker::AtStop::Finish, {1, 2}}, Case{Worker::AtStop::Drop, {}}}) {
        Trace trace;
        std::latch started{1};
        bool sawStopping = false;
        Worker worker({.atStop = c.atStop});
        worker.Post([&] {
            started.count_down();
            while (!worker.Stopping()) std::this_thread::sleep_for(1ms);  // a long job that gives up early
            sawStopping = true;
        });
        const std::uint64_t waiting = worker.Post([&] { trace.Add(1); });
        worker.Post([&] { trace.Add(2); });
        started.wait();
        worker.Stop();
        EXPECT_TRUE(sawStopping);
        EXPECT_EQ(trace.Ran(), c.ran);
        worker.WaitFor(waiting);  // a dropped job counts as done: nobody waits for it forever
        worker.Drain();
        worker.Post([&] { trace.Add(3); });
        worker.Drain();
        EXPECT_EQ(trace.Ran(), c.ran) << "a job posted after the stop is dropped";
    }
}

// An owner that is neither an object nor a component: its token tells whether it lives.
struct Owner {
    LifeToken token;
    const LifeToken& Token() const { return token; }
};

TEST(Worker, ResultsReachTheFrameThreadOnlyWhenItDrainsThemAndOnlyForALiveOwner) {
    for (const bool ownerLives : {true, false}) {
        std::optional<Owner> owner(std::in_place);
        std::vector<int> delivered;
        std::thread::id workedOn;
        std::thread::id deliveredOn;
        Worker worker;
        worker.Post(
            &*owner,
            [&] {
                workedOn = std::this_thread::get_id();
                return 42;
            },
            [&](Owner&, int result) {
                delivered.push_back(result);
                deliveredOn = std::this_thread::get_id();
            });
        worker.Drain();
        EXPECT_TRUE(delivered.empty()) << "not before the frame takes it";
        EXPECT_EQ(worker.Pending(), 1u) << "the result waits for the frame";
        if (!ownerLives) owner.reset();
        worker.DeliverResults();
        worker.DeliverResults();
        EXPECT_EQ(worker.Pending(), 0u);
        EXPECT_NE(workedOn, std::this_thread::get_id());
        EXPECT_EQ(delivered, ownerLives ? std::vector<int>{42} : std::vector<int>{}) << "once, to a live owner";
        if (ownerLives) {
            EXPECT_EQ(deliveredOn, std::this_thread::get_id());
        }
    }
}

TEST(Worker, TheTimedJobRunsWhenItsTimeComesAndALaterOneReplacesIt) {
    Trace trace;
    Worker::Clock::time_point ranAt;
    Worker worker;
    const auto start = Worker::Clock::now();
    worker.PostAt(start + 10s, [&] { trace.Add(1); });
    worker.PostAt(start + 500ms, [&] {
        ranAt = Worker::Clock::now();
        trace.Add(2);
    });
    worker.Post([&] { trace.Add(3); });
    worker.Drain();
    EXPECT_EQ(trace.Ran(), std::vector<int>{3}) << "drain does not wait for the timed job";
    for (int i = 0; i < 500 && trace.Ran().size() < 2; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(trace.Ran(), (std::vector<int>{3, 2}));
    EXPECT_GE(ranAt - start, 500ms);

    worker.PostAt(Worker::Clock::now() + 10s, [&] { trace.Add(4); });
    const auto stopping = Worker::Clock::now();
    worker.Stop();
    EXPECT_LT(Worker::Clock::now() - stopping, 5s) << "stop drops the timed job";
    EXPECT_EQ(trace.Ran(), (std::vector<int>{3, 2}));
}

// A stand-in for an event loop: its wait blocks until woken.
struct FakeLoop {
    std::mutex mutex;
    std::condition_variable changed;
    bool woken = false;
    int waits = 0;
    int wakes = 0;

    void Wait() {
        std::unique_lock lock(mutex);
        ++waits;
        changed.notify_all();
        changed.wait(lock, [&] { return woken; });
        woken = false;
    }
    void Wake() {
        {
            std::lock_guard lock(mutex);
            woken = true;
            ++wakes;
        }
        changed.notify_all();
    }
    // Until the thread has gone idle in the loop for the nth time.
    void AwaitWait(int n) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return waits >= n; });
    }
};

TEST(Worker, AThreadWithAnEventLoopIdlesInItAndRunsInsideItsScope) {
    FakeLoop loop;
    thread_local bool inScope = false;
    std::vector<bool> jobsInScope;
    int wakesAtStop = 0;
    {
        Worker worker({.threadScope =
                           [](const std::function<void()>& run) {
                               inScope = true;
                               run();
                               inScope = false;
                           },
                       .eventLoop = Worker::EventLoop{[&] { loop.Wait(); }, [&] { loop.Wake(); }}});
        for (int n = 1; n <= 3; ++n) {
            worker.Post([&] { jobsInScope.push_back(inScope); });
            loop.AwaitWait(n);  // the job has run and the thread idles in the loop: only a wake brings it out
        }
        EXPECT_TRUE(worker.Drain(5s));
        worker.Stop();  // wakes the loop, which its owner may end right after
        std::lock_guard lock(loop.mutex);
        wakesAtStop = loop.wakes;
    }
    EXPECT_EQ(loop.wakes, wakesAtStop) << "a stopped worker never wakes the loop again";
    EXPECT_EQ(jobsInScope, (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace engine
