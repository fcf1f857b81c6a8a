/*
 * Performs one HTTP transfer with libcurl on the calling thread and sorts the outcome into
 * success, an error status or a failed transfer. While curl_easy_perform runs it calls OnData,
 * which grows the body up to the cap, OnHeader, which keeps the reason phrase, and OnProgress,
 * which watches the cancel flag. PerformWebRequest then fills in the rest of the response from the
 * result code and what the callbacks left.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string_view>

namespace engine {
namespace {

// What the callbacks share with PerformWebRequest. It only points at the response body and the
// cancel flag, so both must outlive the transfer.
struct Transfer {
    std::string* body;
    std::size_t maxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* cancel;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A block that would pass the cap is refused whole: with a cap of 1000 and 900 bytes held, 200
    // more add nothing and end the transfer.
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
        // Cleared even if this status line has no phrase, so the text of an earlier hop cannot
        // remain.
        reason->clear();
        const std::size_t code = line.find(' ');
        // The phrase starts after the second space: "HTTP/1.1 404 Not Found" gives "Not Found".
        const std::size_t phrase = code == std::string_view::npos ? code : line.find(' ', code + 1);
        if (phrase != std::string_view::npos) {
            std::string_view text = line.substr(phrase + 1);
            while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
            reason->assign(text.substr(0, 200));
        }
    }
    // Any other count would make libcurl abort the transfer.
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // A nonzero result aborts the transfer; a null cancel means it cannot be cancelled.
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

void StartCurlOnce() {
    static std::once_flag once;
    // The global setup must happen once before the first handle is made, even if several threads
    // send their first request together.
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
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    // Keeps libcurl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Refuses a reply whose announced length is over the cap; OnData catches one that announces no
    // length.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.reason);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default, and without them OnProgress would never see the cancel
    // flag.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
    if (request.method == WebRequest::Method::Post) {
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        // libcurl does not copy the body, so the request must stay unchanged during the transfer.
        // The explicit size lets a body contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    const CURLcode code = curl_easy_perform(c);
    // Read after a failure too, so a reply that broke off can carry status 200 with ok false.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested before the general failure, because a stop by OnData comes back as a plain write
    // error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "reply larger than " + std::to_string(request.maxBytes) + " bytes";
        response.body.clear();
    } else if (code != CURLE_OK) {
        // The buffer stays empty when libcurl has no details, and the generic text for the code is
        // used then.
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
