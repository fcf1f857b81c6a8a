#include "ConnectionPool.h"

#include <utility>

namespace maker {

ConnectionPool::ConnectionPool(std::size_t maxThreads, std::chrono::milliseconds idleEnd)
    : mMaxThreads(maxThreads), mIdleEnd(idleEnd) {}

ConnectionPool::~ConnectionPool() { shutdown(); }

void ConnectionPool::enqueue(std::function<void()> job) {
    Threads ended;
    {
        std::lock_guard lock(mMutex);
        ended.swap(mEnded);
        mJobs.push_back(std::move(job));
        if (mIdle < mJobs.size() && mThreads.size() < mMaxThreads) {
            const auto self = mThreads.emplace(mThreads.end());
            *self = std::thread([this, self] { Run(self); });
        }
    }
    mWake.notify_one();
    for (std::thread& thread : ended) thread.join();
}

void ConnectionPool::shutdown() {
    Threads all;
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        all.splice(all.end(), mThreads);
        all.splice(all.end(), mEnded);
    }
    mWake.notify_all();
    for (std::thread& thread : all) thread.join();
}

void ConnectionPool::Run(Threads::iterator self) {
    std::unique_lock lock(mMutex);
    while (true) {
        ++mIdle;
        const bool woken = mWake.wait_for(lock, mIdleEnd, [this] { return mStopping || !mJobs.empty(); });
        --mIdle;
        if (mJobs.empty()) {
            if (mStopping || !woken) break;
            continue;
        }
        std::function<void()> job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    // At a shutdown the thread is already in the list being joined.
    if (!mStopping) mEnded.splice(mEnded.end(), mThreads, self);
}

}  // namespace maker
