// The scene's web client: requests go to one worker thread, which runs them one after another; each
// result comes back on the frame thread, at the start of a frame, to the owner that asked. The owner
// is held as an OwnerRef (a Ref for components and objects), so a result for an owner that has died is dropped.
// Destroying the client cancels the transfer under way and drops what is queued.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/EngineSystem.h"
#include "engine/core/OwnerRef.h"
#include "engine/core/Scene.h"
#include "engine/net/WebRequest.h"

namespace engine {

class WebClient : public EngineSystem {
public:
    // Runs on the worker right after the transfer, before the result is handed back: the place for
    // the slow follow-up of a reply (checking it, writing it to disk).
    using WorkerStep = std::function<void(WebResponse&)>;

    WebClient() = default;
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    static WebClient& Of(Scene& scene) { return scene.GetOrAddSystem<WebClient>(); }

    // done(owner, response) runs on the frame thread if owner still lives then.
    template <class Owner>
    void Send(Owner* owner, WebRequest request, std::function<void(Owner&, const WebResponse&)> done,
              WorkerStep onWorker = {}) {
        OwnerRef<Owner> ref(owner);
        Enqueue(std::move(request), std::move(onWorker), [ref, done = std::move(done)](const WebResponse& response) {
            if (Owner* alive = ref.Get()) done(*alive, response);
        });
    }
    template <class Owner>
    void Get(Owner* owner, const std::string& url, std::function<void(Owner&, const WebResponse&)> done) {
        WebRequest request;
        request.url = url;
        Send(owner, std::move(request), std::move(done));
    }

    // Requests not yet handed back (queued, running or waiting for the next frame).
    std::size_t Pending() const;

    void BeginFrame() override;

private:
    using Delivery = std::function<void(const WebResponse&)>;
    struct Job {
        WebRequest request;
        WorkerStep onWorker;
        Delivery deliver;
    };
    void Enqueue(WebRequest request, WorkerStep onWorker, Delivery deliver);
    void Run();

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Job> mQueue;
    std::deque<std::pair<Delivery, WebResponse>> mDone;
    std::size_t mRunning = 0;
    std::atomic<bool> mStopping{false};
    std::thread mThread;
};

}  // namespace engine
