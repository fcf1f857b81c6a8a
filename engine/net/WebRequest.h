// One HTTP exchange as the game asks for it and as it ended. A transfer only follows http and https
// links, takes redirects up to a cap and only to the request's own origin (scheme, host and port:
// any other is refused and the transfer fails, with a warning in the log), verifies the peer of https
// links, and stops at a time limit and at a size cap, so a slow or huge reply can never stall or swamp
// the game.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace engine {

struct WebRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string body;                              // sent with a POST
    std::string contentType = "application/json";  // of the body
    long timeoutMs = 10000;                        // the whole transfer, redirects included
    long connectTimeoutMs = 5000;
    int maxRedirects = 3;
    std::size_t maxBytes = std::size_t{1} << 20;  // a longer reply is cut off and fails
};

struct WebResponse {
    bool ok = false;        // the transfer finished within its limits with an HTTP 2xx status
    bool answered = false;  // the server's whole reply came within the limits, whatever its status
    long status = 0;        // HTTP status; 0 when no reply came
    std::string reason;     // the reason phrase of the status line ("Not Found"); none over HTTP/2
    std::string body;       // the reply as it came (text, or the bytes of a picture); empty unless ok
    std::string errorBody;  // the reply that came with an error status (answered but not ok)
    std::string error;      // why ok is false
};

// Runs one transfer on the calling thread (a worker's, never the frame thread). It gives up early
// when cancel becomes true.
WebResponse PerformWebRequest(const WebRequest& request, const std::atomic<bool>* cancel = nullptr);

}  // namespace engine
