/*
 * Runs posted jobs one at a time on a single thread, started by the first post. Each Post gets a
 * rising ticket, and the waits compare it with mDone, the ticket last finished. One mutex guards
 * the queue, the timed job and the counters, but is released while a job runs. Results travel the
 * other way: Deliver stores them and DeliverResults runs them on its caller's thread.
 */
#include "engine/thread/Worker.h"

#include <cassert>

namespace engine {

Worker::Worker(Options options) : mOptions(std::move(options)) {}

Worker::~Worker() { Stop(); }

std::uint64_t Worker::Post(Job job) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mMutex);
        // mDone never falls, so waiting for this ticket returns at once.
        if (mStopping) return mDone;
        ticket = ++mPosted;
        // With job 1 running and 2 waiting, a third post takes the place of 2. mDone then goes
        // from 1 to 3, which also releases a waiter for 2.
        if (mOptions.queue == Queue::NewestOnly && !mQueue.empty()) {
            mQueue.back() = {ticket, std::move(job)};
        } else {
            mQueue.push_back({ticket, std::move(job)});
        }
        StartLocked();
    }
    WakeThread();
    return ticket;
}

void Worker::PostAt(Clock::time_point when, Job job) {
    assert(!mOptions.eventLoop && "an event loop's wait has no deadline");
    {
        std::lock_guard lock(mMutex);
        if (mStopping) return;
        // There is one timed slot, so a new call replaces a job not yet started. It has no ticket,
        // and neither WaitFor nor Drain covers it.
        mTimed = Timed{when, std::move(job)};
        StartLocked();
    }
    WakeThread();
}

void Worker::Deliver(Job result) {
    std::lock_guard lock(mMutex);
    mResults.push_back(std::move(result));
    mResultCount.store(mResults.size(), std::memory_order_release);
}

void Worker::DeliverResults() {
    // The atomic count mirrors mResults, so a call with nothing to deliver takes no lock.
    if (mResultCount.load(std::memory_order_acquire) == 0) return;
    // Taken out first: a result may post more work, or end the owner of this worker.
    std::vector<Job> results;
    {
        std::lock_guard lock(mMutex);
        results.swap(mResults);
        mResultCount.store(0, std::memory_order_relaxed);
    }
    for (Job& result : results) result();
}

void Worker::WaitFor(std::uint64_t ticket) {
    std::unique_lock lock(mMutex);
    mFinished.wait(lock, [&] { return mDone >= ticket; });
}

void Worker::Drain() {
    std::unique_lock lock(mMutex);
    // Fixed on entry, so jobs posted during the wait do not prolong it.
    const std::uint64_t target = mPosted;
    mFinished.wait(lock, [&] { return mDone >= target; });
}

bool Worker::Drain(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mMutex);
    const std::uint64_t target = mPosted;
    return mFinished.wait_for(lock, timeout, [&] { return mDone >= target; });
}

// Must not be called from a job, since the thread would then join itself.
void Worker::Stop() {
    {
        std::lock_guard lock(mMutex);
        if (mStopping) return;  // stopped already: the event loop may be gone by now
        mStopping = true;
        // A job already running still finishes. Without Drop the queue stays, and Run empties it
        // before it leaves.
        if (mOptions.atStop == AtStop::Drop) mQueue.clear();
        mTimed.reset();
    }
    WakeThread();
    if (mThread.joinable()) mThread.join();
    {
        std::lock_guard lock(mMutex);
        // Dropped jobs never report their tickets; raising mDone releases whoever waits for them.
        mDone = mPosted;
    }
    mFinished.notify_all();
}

std::size_t Worker::Pending() const {
    std::lock_guard lock(mMutex);
    return mQueue.size() + (mRunning ? 1 : 0) + mResults.size();
}

void Worker::StartLocked() {
    if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
}

void Worker::WakeThread() {
    mWork.notify_one();
    if (mOptions.eventLoop) mOptions.eventLoop->wake();
}

void Worker::Run() {
    const auto loop = [this] {
        std::unique_lock lock(mMutex);
        for (;;) {
            Job job;
            std::optional<std::uint64_t> ticket;
            if (!mQueue.empty()) {
                job = std::move(mQueue.front().job);
                ticket = mQueue.front().ticket;
                mQueue.pop_front();
            } else if (mTimed && Clock::now() >= mTimed->when) {
                job = std::move(mTimed->job);
                mTimed.reset();
            } else if (mStopping) {
                return;
            } else if (mOptions.eventLoop) {
                lock.unlock();
                mOptions.eventLoop->wait();
                lock.lock();
                continue;
            } else {
                if (mTimed) {
                    const Clock::time_point when = mTimed->when;  // a later PostAt may replace it meanwhile
                    mWork.wait_until(lock, when);
                } else {
                    // A spurious wake does no harm, as the loop checks everything again.
                    mWork.wait(lock);
                }
                continue;
            }
            mRunning = true;
            lock.unlock();
            job();
            job = nullptr;  // what it holds goes before the job counts as done
            lock.lock();
            mRunning = false;
            // Timed jobs carry no ticket and leave mDone unchanged.
            if (ticket) {
                mDone = *ticket;
                mFinished.notify_all();
            }
        }
    };
    if (mOptions.threadScope) {
        mOptions.threadScope(loop);
    } else {
        loop();
    }
}

}  // namespace engine
