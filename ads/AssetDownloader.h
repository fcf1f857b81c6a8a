// The download queue of the ad layer: web resources fetched one attempt at a time, in queue order,
// as text (content) or as a file cached in the data folder under the MD5 of its address. Requests for
// an address already queued join its waiting list; each request carries its start delay and its
// retry allowance, and callers hear of a success, or (those that ask) of the last attempt failing.
// The transfer, the size check and the cache write run on the web client's worker; callbacks run on
// the frame thread. A callback that reaches into a scene object holds a Ref to it.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/Callback.h"
#include "common/Singleton.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"

class AssetDownloader : public Singleton<AssetDownloader> {
public:
    using DownloadCallback = CallbackT<const std::string&>;
    // Runs on the web client's worker on the bytes of a file reply before they are cached; false
    // fails the attempt, so a reply of the wrong kind never lands under the cache name.
    using ReplyCheck = std::function<bool(const std::string& bytes)>;
    // Runs on the web client's worker on the text of a content reply before it is handed back: the
    // place to keep a copy of it on disk.
    using ContentKeeper = std::function<void(const std::string& text)>;

    // The limits of one attempt. A longer reply fails the attempt.
    static constexpr std::size_t MAX_CONTENT_BYTES = 256 * 1024;
    static constexpr std::size_t MAX_FILE_BYTES = 4 * 1024 * 1024;
    static constexpr long TIMEOUT_MS = 10000;
    static constexpr long CONNECT_TIMEOUT_MS = 5000;
    // How much of an error reply goes into the log line.
    static constexpr std::size_t MAX_LOGGED_REPLY = 256;

    struct DownloadTask {
        std::string url;
        bool isContent = false;
        DownloadCallback callback;  // the first caller's
        float delay = 0;            // seconds before each attempt
        int retry = 0;              // attempts left after the current one
        std::string hashKey;
        ReplyCheck check;    // files only; none: any bytes
        ContentKeeper keep;  // content only; none: nothing kept
        Callback gaveUp;     // the first caller's; runs when the last attempt failed
    };

    std::deque<DownloadTask> taskList;
    std::map<std::string, std::vector<DownloadCallback>> taskDict;
    bool isRunning = false;
    DownloadTask* currentTask = nullptr;  // the front of taskList while it is served
    long attemptTimeoutMs = TIMEOUT_MS;   // tests of slow servers shorten it

    // The callback receives the reply text; gaveUp runs instead when every attempt failed. A merged
    // request keeps the first one's keeper and gaveUp.
    void DownloadContent(const std::string& url, float delay, int retry, DownloadCallback callback,
                         ContentKeeper keep = {}, Callback gaveUp = {});
    // The callback receives the path of the cached file. A merged request keeps the first one's check.
    void DownloadFile(const std::string& url, float delay, int retry, DownloadCallback callback, ReplyCheck check = {});
    // A check for pictures: the bytes begin as a PNG, JPEG or GIF file does.
    static bool IsPictureBytes(const std::string& bytes);

    bool IsAssetCached(const std::string& url) const;
    // The cache file of the address when it exists, else "".
    std::string GetCachedAssetFilePath(const std::string& url) const;
    // The address of this key is queued or being served.
    bool IsTaskExisted(const std::string& hashKey) const;

    // Data folder + "/" + the lower-case hex MD5 of the address, whether the file exists or not.
    static std::string CacheFilePath(const std::string& url);
    // Whether a file name is one of the cache's: 32 lower-case hex digits.
    static bool IsCacheFileName(std::string_view name);
    // Removes the cache files in folder that are none of the addresses'; how many went. Touches the
    // disk: for the web client's worker.
    static int RemoveCachedExcept(const std::string& folder, const std::vector<std::string>& urls);

private:
    void Queue(DownloadTask task);
    void StartServing();
    engine::Routine Serve();
    void OnFinished(const engine::WebResponse& response, const std::string& filePath);
    void OnFailed();
};
