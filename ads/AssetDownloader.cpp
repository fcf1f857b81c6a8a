/*
 * Serves one web request at a time from the front of taskList and tells the waiting callers when
 * it is over. Queue adds a task or joins one with the same address hash, StartServing launches
 * Serve if nothing is running, and Serve sends a single attempt. Its outcome comes back to
 * OnFinished, which either pays out the callbacks or hands over to OnFailed for a retry or
 * removal, and both end by calling StartServing again. taskList holds the work and taskDict the
 * callbacks per hash, so the two must gain and lose an entry together.
 */
#include "ads/AssetDownloader.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"
#include "engine/net/WebClient.h"
#include "engine/store/AtomicFile.h"
#include "services/Utils.h"

using engine::Debug;
using Velmora::Utils;

namespace {

// Writes the reply over the cache file through a temp file and a rename, so a crash never leaves a
// half file under the cache name. Runs on the web client's worker; a failed write fails the attempt.
void WriteCacheFile(const std::string& filePath, const AssetDownloader::ReplyCheck& check,
                    engine::WebResponse& response) {
    // A failed transfer returns before touching the disk, so a file cached earlier under this name
    // stays as it was.
    if (!response.ok) return;
    // Clearing ok here is what turns a wrong kind of reply into a failed attempt: OnFinished then
    // takes its failure branch and a retry is spent.
    if (check && !check(response.body)) {
        response.ok = false;
        response.error = "the reply is not what was asked for";
        response.body.clear();
        return;
    }
    const std::filesystem::path path(filePath);
    // The error code is not read, because a folder that could not be made shows up as a failed
    // write just below.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const engine::AtomicFile::Result written =
        engine::AtomicFile::Replace(path.parent_path(), path.filename().string(), response.body);
    if (!written.ok) {
        response.ok = false;
        response.error = "cannot write the cache file " + filePath + " (" + written.step + ")";
    }
    response.body.clear();  // the callers receive the path, not the bytes
}

}  // namespace

// Wraps the request as a content task: no check, no cache path, and the text itself goes to the
// callback. The attempts total retry + 1, so retry 3 allows four.
void AssetDownloader::DownloadContent(const std::string& url, float delay, int retry, DownloadCallback callback,
                                      ContentKeeper keep, Callback gaveUp) {
    DownloadTask task{url, true, std::move(callback), delay, retry, "", {}, std::move(keep), std::move(gaveUp)};
    Queue(std::move(task));
}

void AssetDownloader::DownloadFile(const std::string& url, float delay, int retry, DownloadCallback callback,
                                   ReplyCheck check) {
    Queue({url, false, std::move(callback), delay, retry, "", std::move(check), {}, {}});
}

// Only the leading bytes are compared, so a truncated or damaged picture still passes. Input
// shorter than a signature cannot match it, and empty input gives false.
bool AssetDownloader::IsPictureBytes(const std::string& bytes) {
    static constexpr std::string_view kSignatures[] = {std::string_view("\x89PNG\r\n\x1a\n", 8),
                                                       std::string_view("\xff\xd8\xff", 3), "GIF87a", "GIF89a"};
    for (std::string_view signature : kSignatures) {
        if (std::string_view(bytes).starts_with(signature)) return true;
    }
    return false;
}

// Queue hashes the address the same way for its task key, and RemoveCachedExcept does so to decide
// which files to keep. Changing the naming in one place would orphan the files already cached or
// remove wanted ones.
std::string AssetDownloader::CacheFilePath(const std::string& url) {
    return Utils::GetDataPath() + "/" + Utils::Md5Sum(url);
}

bool AssetDownloader::IsCacheFileName(std::string_view name) {
    return name.size() == 32 && std::all_of(name.begin(), name.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Works from hashes, since an address cannot be read back from a file name: the listed addresses
// are hashed and each cache-named file outside that set goes. An empty list therefore removes all
// the regular cache files, while files with other names stay. A folder that cannot be opened
// yields an empty iteration and 0.
int AssetDownloader::RemoveCachedExcept(const std::string& folder, const std::vector<std::string>& urls) {
    std::set<std::string> named;
    for (const std::string& url : urls) named.insert(Utils::Md5Sum(url));
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The name tests come first, so the disk is asked for the file type only for removal
        // candidates.
        if (!IsCacheFileName(name) || named.count(name) || !entry.is_regular_file(ec)) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

// With an empty data path CacheFilePath would give "/" plus the hash, a name in the root folder,
// hence the first test.
bool AssetDownloader::IsAssetCached(const std::string& url) const {
    return !Utils::GetDataPath().empty() && Utils::isFileExists(CacheFilePath(url));
}

std::string AssetDownloader::GetCachedAssetFilePath(const std::string& url) const {
    return IsAssetCached(url) ? CacheFilePath(url) : std::string();
}

bool AssetDownloader::IsTaskExisted(const std::string& hashKey) const { return taskDict.count(hashKey) > 0; }

void AssetDownloader::Queue(DownloadTask task) {
    // A request dropped here or by the offline test below runs neither its callback nor gaveUp, so
    // a caller that needs a fallback has to test these conditions itself, as SelfAd::Init does for
    // offline.
    if (!task.isContent && Utils::GetDataPath().empty()) {
        Debug::LogWarning("AssetDownloader: no data folder to keep " + task.url + " in; not downloaded");
        return;
    }
    if (engine::DeviceSettings::Current().offline) {
        Debug::Log("AssetDownloader: offline; " + task.url + " is not asked");
        return;
    }
    task.hashKey = Utils::Md5Sum(task.url);
    // Joining adds only the callback. The later request's delay, retry count, check, keeper and
    // gaveUp are discarded, and a content request joined to a file task of the same address
    // receives the path, because the hash does not tell the two kinds apart.
    if (IsTaskExisted(task.hashKey)) {
        taskDict[task.hashKey].push_back(std::move(task.callback));
        Debug::Log("AssetDownloader Task already existed, url: " + task.url);
        return;
    }
    // The callback is copied, not moved, as the task is moved into the queue on the next line and
    // keeps its own. Only the taskDict copies are called on success.
    taskDict[task.hashKey].push_back(task.callback);
    taskList.push_back(std::move(task));
    StartServing();
}

// The isRunning test keeps a second Serve from starting while the front task is in progress, which
// OnFinished relies on when it takes taskList.front() as the task just answered.
void AssetDownloader::StartServing() {
    if (isRunning || taskList.empty()) return;
    StartCoroutine(Serve());
}

engine::Routine AssetDownloader::Serve() {
    isRunning = true;
    // The pointer stays valid across the wait below: push_back on a deque does not move existing
    // elements, and the front is removed only by OnFinished or OnFailed, after the attempt. A
    // vector would break this.
    currentTask = &taskList.front();
    engine::WebRequest request;
    request.url = currentTask->url;
    request.maxBytes = currentTask->isContent ? MAX_CONTENT_BYTES : MAX_FILE_BYTES;
    request.timeoutMs = attemptTimeoutMs;
    request.connectTimeoutMs = CONNECT_TIMEOUT_MS;
    // Each retry runs Serve anew, so the delay is paid per attempt: delay 2.5 with retry 1 can
    // wait twice, 5 seconds in all. A zero delay still yields one frame, so the request is not
    // sent from within the caller's own call.
    if (currentTask->delay > 0) {
        co_await engine::WaitForSeconds{currentTask->delay};
    } else {
        co_await engine::NextFrame{};
    }
    const std::string filePath = currentTask->isContent ? std::string() : CacheFilePath(currentTask->url);
    engine::WebClient::WorkerStep onWorker;
    if (!filePath.empty()) {
        // The path and check are captured by value because the step runs on the worker and must
        // not read the task in the queue, which belongs to the frame thread.
        onWorker = [filePath, check = currentTask->check](engine::WebResponse& response) {
            WriteCacheFile(filePath, check, response);
        };
    } else if (currentTask->keep) {
        onWorker = [keep = currentTask->keep](engine::WebResponse& response) {
            if (response.ok) keep(response.body);
        };
    }
    engine::WebClient::Of(*scene()).Send<AssetDownloader>(
        this, std::move(request),
        [filePath](AssetDownloader& self, const engine::WebResponse& response) { self.OnFinished(response, filePath); },
        std::move(onWorker));
}

void AssetDownloader::OnFinished(const engine::WebResponse& response, const std::string& filePath) {
    const DownloadTask& task = taskList.front();
    if (!response.ok) {
        if (response.answered) {
            Debug::Log("Request finished Successfully, but the server sent an error. Status Code: " +
                       std::to_string(response.status) + "-" + response.reason +
                       " Message: " + response.errorBody.substr(0, MAX_LOGGED_REPLY) + ", Url: " + task.url);
        } else {
            Debug::Log("AssetDownloader attempt failed (" + response.error + "), url: " + task.url);
        }
        OnFailed();
        return;
    }
    // Copied before pop_front, which destroys the task that the reference points to. For a file
    // the body is already empty, so the path is the result.
    const std::string result = task.isContent ? response.body : filePath;
    // The task leaves the queue before its callers hear of it, so a callback that asks for the same
    // address again starts a new request instead of joining one that is over.
    std::vector<DownloadCallback> callbacks = std::move(taskDict[task.hashKey]);
    taskDict.erase(task.hashKey);
    taskList.pop_front();
    currentTask = nullptr;
    // Cleared before the callbacks run so that a request made from inside one can start serving by
    // itself. The closing StartServing picks up whatever else was waiting.
    isRunning = false;
    for (const DownloadCallback& callback : callbacks) {
        if (callback) callback(result);
    }
    StartServing();
}

// A task with retries left stays at the front, so it is tried again before anything queued behind
// it. When none are left, the task and its waiting callbacks are dropped, and only the first
// caller's gaveUp is told.
void AssetDownloader::OnFailed() {
    DownloadTask& task = taskList.front();
    Callback gaveUp;
    if (task.retry >= 1) {
        --task.retry;
    } else {
        // Moved out before pop_front destroys the task, and run only after the state is reset, so
        // gaveUp may queue new requests.
        gaveUp = std::move(task.gaveUp);
        taskDict.erase(task.hashKey);
        taskList.pop_front();
    }
    currentTask = nullptr;
    isRunning = false;
    if (gaveUp) gaveUp();
    StartServing();
}
