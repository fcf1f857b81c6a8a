/*
 * Carries out one HTTP request on the calling thread and blocks until it has succeeded or failed.
 * PerformWebRequest sets up a single libcurl handle and performs it once per hop; during each
 * perform, callbacks fill the body up to the cap, keep the reason phrase and poll the cancel flag.
 * Between hops the redirect's origin is checked and the remaining time worked out. The closing
 * branches turn the last result into the response's flags, error text and bodies.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Transfer {
    std::string* body;
    std::size_t maxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* cancel;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never grows past the cap: with a cap of 1000 and 900
    // bytes held, a block of 100 is taken and one of 101 refused. The flag records the reason, as
    // libcurl itself reports only a write error.
    if (transfer->body->size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // tells libcurl to stop
    }
    transfer->body->append(data, bytes);
    return bytes;
}

// Keeps the reason phrase of the last status line (a redirect brings one per hop).
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        auto* reason = static_cast<std::string*>(user);
        reason->clear();
        const std::size_t code = line.find(' ');
        // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 enclose the code, so the phrase
        // starts at 13.
        const std::size_t phrase = code == std::string_view::npos ? code : line.find(' ', code + 1);
        if (phrase != std::string_view::npos) {
            std::string_view text = line.substr(phrase + 1);
            while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
            reason->assign(text.substr(0, 200));
        }
    }
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // A nonzero result makes libcurl abort the transfer.
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

// "scheme://host:port" of an address, lower case, the port filled in from the scheme when the
// address has none; empty when it does not parse.
std::string OriginOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    auto part = [&](CURLUPart which, unsigned flags) {
        char* text = nullptr;
        if (curl_url_get(parts.get(), which, &text, flags) != CURLUE_OK) return std::string();
        std::string value(text);
        curl_free(text);
        return value;
    };
    const std::string scheme = part(CURLUPART_SCHEME, 0), host = part(CURLUPART_HOST, 0),
                      port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (scheme.empty() || host.empty() || port.empty()) return {};
    std::string origin = scheme + "://" + host + ":" + port;
    // Host names ignore case, so without this two spellings of one host would count as different
    // origins.
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return origin;
}

void StartCurlOnce() {
    // Threads may send their first requests at the same moment; call_once makes the others wait
    // until the global setup is finished.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebResponse PerformWebRequest(const WebRequest& request, const std::atomic<bool>* cancel) {
    StartCurlOnce();
    WebResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    Transfer transfer{&response.body, request.maxBytes, false, cancel};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    // Keeps libcurl from using signals for its timeouts, which do not mix with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The peer check alone would accept a valid certificate issued for another host; the host
    // check at 2 also requires the name to match.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Fails early when the server announces a longer reply; OnData catches those whose length is
    // not announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.reason);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
    if (request.method == WebRequest::Method::Post) {
        // libcurl keeps pointers to the header list and the body without copying them, so both
        // must live until the last perform. The explicit size lets the body contain zero bytes.
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    // Redirects are followed here, hop by hop, so that each is seen: only those that stay on the
    // request's own origin (scheme, host and port) are taken, and the time limit spans them all.
    const std::string origin = OriginOf(request.url);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(request.timeoutMs);
    std::string url = request.url;
    bool posting = request.method == WebRequest::Method::Post;
    CURLcode code = CURLE_OK;
    for (int redirects = 0;; ++redirects) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        // To libcurl 0 means no limit, so a spent budget is passed as 1 ms: with 10000 ms allowed
        // and 9999.5 used, left is cut down to 0.
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, std::max<long>(1, static_cast<long>(left.count())));
        // Drops the page that came with the previous redirect, so the cap and the result concern
        // the current hop only.
        response.body.clear();
        errorText[0] = '\0';
        code = curl_easy_perform(c);
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
        char* next = nullptr;
        // A 3xx reply without a Location, as 304 usually is, gives no next address and ends the
        // loop as an error status.
        if (code != CURLE_OK || response.status < 300 || response.status > 399 ||
            curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || next == nullptr) {
            break;
        }
        // With a cap of 3, the third redirect is still followed and the fourth fails.
        if (redirects == request.maxRedirects) {
            response.error = "more than " + std::to_string(request.maxRedirects) + " redirects";
            response.body.clear();
            return response;
        }
        // Addresses that do not parse all give an empty origin and would compare equal, so an
        // empty one is refused first.
        if (origin.empty() || OriginOf(next) != origin) {
            response.error = "redirect to another origin refused: " + std::string(next).substr(0, 200);
            Debug::LogWarning("Web request to " + request.url.substr(0, 200) + ": " + response.error);
            response.body.clear();
            return response;
        }
        // Copied now, because next points into memory the handle owns and may release in the
        // following perform.
        url = next;
        // As browsers do: a POST sent on by 301, 302 or 303 becomes a GET; 307 and 308 keep it.
        if (posting && response.status <= 303) {
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
            posting = false;
        }
    }
    // Tested before the general failure, since a refusal by OnData also leaves a failed code, with
    // a less useful message.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "reply larger than " + std::to_string(request.maxBytes) + " bytes";
        response.body.clear();
    } else if (code != CURLE_OK) {
        // Timeouts, failed connections and cancellation end here; libcurl may leave the buffer
        // empty, hence the fallback text.
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
        response.body.clear();
    } else if (response.status < 200 || response.status > 299) {
        response.answered = true;
        response.error = "HTTP status " + std::to_string(response.status);
        response.errorBody = std::move(response.body);
        response.body.clear();
    } else {
        response.answered = true;
        response.ok = true;
    }
    return response;
}

}  // namespace engine
