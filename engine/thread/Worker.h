// One background thread of the engine (the web client's, the store writer's, the analytics log's, the
// desktop notifier's): jobs run on it one after another in the order they were posted. What a job
// hands back for the frame thread waits in a queue the frame drains at its start; a result meant for
// an owner that has died by then is dropped. Drain waits until the jobs posted so far have run; Stop
// ends the thread in order, finishing or dropping the jobs still waiting as the worker was set up.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/OwnerRef.h"

namespace engine {

class Worker {
public:
    using Job = std::function<void()>;
    using Clock = std::chrono::steady_clock;

    enum class Queue {
        All,         // every job posted runs
        NewestOnly,  // a job posted while an earlier one still waits replaces it (only the newest snapshot matters)
    };
    enum class AtStop {
        Finish,  // the waiting jobs run before the thread ends: a clean exit loses nothing
        Drop,    // the waiting jobs are dropped; the running one may watch Stopping() to give up early
    };
    // A thread that must serve an event loop between jobs (replies and signals from a message bus) waits
    // in that loop instead: wait blocks in it until wake is called from another thread, and a wake that
    // comes before the wait makes that wait return at once.
    struct EventLoop {
        std::function<void()> wait;
        std::function<void()> wake;
    };
    struct Options {
        Queue queue = Queue::All;
        AtStop atStop = AtStop::Finish;
        // The thread's whole life runs inside it, when it calls run: what the thread sets up before its
        // first job and tears down after its last.
        std::function<void(const std::function<void()>& run)> threadScope = nullptr;
        std::optional<EventLoop> eventLoop = std::nullopt;  // a worker with an event loop takes no timed job
    };

    Worker() : Worker(Options{}) {}
    explicit Worker(Options options);
    // Stops (see Options::atStop).
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues job; the thread starts with the first. Returns a ticket for WaitFor. A job posted once
    // stopping has begun is dropped.
    std::uint64_t Post(Job job);
    // work() runs on the thread; done(owner, result) runs on the frame thread, at the first
    // DeliverResults after it, if owner still lives then. The owner's reference is made and read on
    // the frame thread only.
    template <class Owner, class Work, class Done>
    std::uint64_t Post(Owner* owner, Work work, Done done) {
        return Post([this, ref = OwnerRef<Owner>(owner), work = std::move(work), done = std::move(done)]() mutable {
            Deliver([ref = std::move(ref), done = std::move(done), result = work()]() mutable {
                if (Owner* alive = ref.Get()) done(*alive, result);
            });
        });
    }
    // The one timed job: it runs on the thread once when has come, in turn with the queued jobs. A later
    // call replaces a timed job that has not run. Drain does not wait for it; Stop drops it.
    void PostAt(Clock::time_point when, Job job);
    // Called on the thread (by a job): result runs on the frame thread at the next DeliverResults.
    void Deliver(Job result);

    // The frame thread, at the start of a frame: runs the results handed back since the last call.
    // One atomic read when there are none.
    void DeliverResults();

    // Blocks until the job of ticket, or a newer one that replaced it, has run.
    void WaitFor(std::uint64_t ticket);
    // Blocks until every job posted before the call has run; false when timeout passed first.
    void Drain();
    bool Drain(std::chrono::milliseconds timeout);

    // Ends the thread and joins it; a second call does nothing. Jobs dropped by it count as done for
    // the waits.
    void Stop();
    // True from the moment Stop begins.
    const std::atomic<bool>& Stopping() const { return mStopping; }

    // Jobs waiting or running, and results not yet delivered.
    std::size_t Pending() const;

private:
    struct Queued {
        std::uint64_t ticket;
        Job job;
    };
    struct Timed {
        Clock::time_point when;
        Job job;
    };
    void StartLocked();
    void WakeThread();
    void Run();

    const Options mOptions;

    mutable std::mutex mMutex;
    std::condition_variable mWork;      // the thread waits on it for jobs
    std::condition_variable mFinished;  // WaitFor and Drain wait on it
    std::deque<Queued> mQueue;
    std::optional<Timed> mTimed;
    std::uint64_t mPosted = 0;  // ticket of the newest job posted
    std::uint64_t mDone = 0;    // ticket of the newest job that has run
    bool mRunning = false;
    std::vector<Job> mResults;
    std::atomic<std::size_t> mResultCount{0};
    std::atomic<bool> mStopping{false};
    std::thread mThread;
};

}  // namespace engine
