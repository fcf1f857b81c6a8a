/*
 * Runs web requests on one worker thread and hands the replies out on the thread that calls
 * BeginFrame. A job goes from mQueue through Run to mDone, and mMutex guards both queues but is
 * released during the transfer and its worker step.
 */
#include "engine/net/WebClient.h"

namespace engine {

WebClient::~WebClient() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        mQueue.clear();
    }
    mWake.notify_all();
    if (mThread.joinable()) mThread.join();
}

void WebClient::Enqueue(WebRequest request, WorkerStep onWorker, Delivery deliver) {
    {
        std::lock_guard lock(mMutex);
        mQueue.push_back({std::move(request), std::move(onWorker), std::move(deliver)});
        // The thread starts with the first request, so an unused client has none to join.
        if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
    }
    mWake.notify_one();
}

std::size_t WebClient::Pending() const {
    std::lock_guard lock(mMutex);
    return mQueue.size() + mRunning + mDone.size();
}

void WebClient::Run() {
    std::unique_lock lock(mMutex);
    while (true) {
        mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        if (mStopping) return;
        Job job = std::move(mQueue.front());
        mQueue.pop_front();
        ++mRunning;
        lock.unlock();
        WebResponse response = PerformWebRequest(job.request, &mStopping);
        if (job.onWorker && !mStopping) job.onWorker(response);
        lock.lock();
        --mRunning;
        mDone.emplace_back(std::move(job.deliver), std::move(response));
    }
}

void WebClient::BeginFrame() {
    std::deque<std::pair<Delivery, WebResponse>> done;
    {
        std::lock_guard lock(mMutex);
        done.swap(mDone);
    }
    // Called without the lock, because a callback may send another request and Enqueue takes the
    // same mutex.
    for (auto& [deliver, response] : done) deliver(response);
}

}  // namespace engine
