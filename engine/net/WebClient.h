// The scene's web client: requests go to one worker thread, which runs them one after another; each
// result comes back on the frame thread, at the start of a frame, to the owner that asked. The owner
// is held as an OwnerRef (a Ref for components and objects), so a result for an owner that has died is dropped.
// Destroying the client cancels the transfer under way and drops what is queued.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/net/WebRequest.h"
#include "engine/thread/Worker.h"

namespace engine {

class WebClient : public EngineSystem {
public:
    // Runs on the worker right after the transfer, before the result is handed back: the place for
    // the slow follow-up of a reply (checking it, writing it to disk).
    using WorkerStep = std::function<void(WebResponse&)>;

    WebClient() = default;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    static WebClient& Of(Scene& scene) { return scene.GetOrAddSystem<WebClient>(); }

    // done(owner, response) runs on the frame thread if owner still lives then.
    template <class Owner>
    void Send(Owner* owner, WebRequest request, std::function<void(Owner&, const WebResponse&)> done,
              WorkerStep onWorker = {}) {
        mWorker.Post(
            owner,
            [this, request = std::move(request), onWorker = std::move(onWorker)] {
                return Transfer(request, onWorker);
            },
            std::move(done));
    }
    template <class Owner>
    void Get(Owner* owner, const std::string& url, std::function<void(Owner&, const WebResponse&)> done) {
        WebRequest request;
        request.url = url;
        Send(owner, std::move(request), std::move(done));
    }
    // A request whose reply is taken on the worker only, by a sender that lives outside the frame loop
    // (the analytics log): nothing comes back to the frame.
    void Send(WebRequest request, WorkerStep onWorker);

    // Requests not yet handed back (queued, running or waiting for the next frame).
    std::size_t Pending() const { return mWorker.Pending(); }
    // Blocks until the requests handed over so far have been transferred and their worker steps run.
    void Drain() { mWorker.Drain(); }

    void BeginFrame() override { mWorker.DeliverResults(); }

private:
    WebResponse Transfer(const WebRequest& request, const WorkerStep& onWorker);

    Worker mWorker{{.atStop = Worker::AtStop::Drop}};
};

}  // namespace engine
