/*
 * Runs each request on the worker thread: Transfer performs it, then hands the reply to the worker
 * step unless the worker is stopping by then.
 */
#include "engine/net/WebClient.h"

namespace engine {

void WebClient::Send(WebRequest request, WorkerStep onWorker) {
    mWorker.Post([this, request = std::move(request), onWorker = std::move(onWorker)] { Transfer(request, onWorker); });
}

WebResponse WebClient::Transfer(const WebRequest& request, const WorkerStep& onWorker) {
    WebResponse response = PerformWebRequest(request, &mWorker.Stopping());
    if (onWorker && !mWorker.Stopping()) onWorker(response);
    return response;
}

}  // namespace engine
