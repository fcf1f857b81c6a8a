// The maker server's connection threads: each connection is served on a thread of its own, started
// when a connection comes and every thread is busy, up to a cap; a thread left idle for a while ends.
// So a few slow or silent clients hold only their own threads, never every other client's turn (a
// fixed pool of a handful of threads is starved by as many half-open connections). Past the cap,
// connections wait for the first thread that frees up. Internal to the server: it is httplib's.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace maker {

class ConnectionPool : public httplib::TaskQueue {
public:
    ConnectionPool(std::size_t maxThreads, std::chrono::milliseconds idleEnd);
    ~ConnectionPool() override;
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    void enqueue(std::function<void()> job) override;
    // Serves what is queued, then ends every thread.
    void shutdown() override;

private:
    using Threads = std::list<std::thread>;
    void Run(Threads::iterator self);

    const std::size_t mMaxThreads;
    const std::chrono::milliseconds mIdleEnd;
    std::mutex mMutex;  // guards everything below
    std::condition_variable mWake;
    std::deque<std::function<void()>> mJobs;
    Threads mThreads;  // running
    Threads mEnded;    // ended for want of work, not yet joined
    std::size_t mIdle = 0;
    bool mStopping = false;
};

}  // namespace maker
