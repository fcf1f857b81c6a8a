/*
 * Records analytics events as JSON lines in a local log and, when a collector address is set, also
 * queues them in an outbox file and posts them in batches. Public calls take one lock and hand
 * finished lines to the open recorder, whose worker thread writes the files and times the batches.
 * An event leaves the outbox when the collector accepts its batch or when the cap pushes out the
 * oldest, so unsent events survive a restart.
 */
#include "engine/sdk/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <sstream>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/MoveAside.h"
#include "engine/net/WebClient.h"
#include "engine/store/AtomicFile.h"
#include "engine/thread/Worker.h"

namespace engine::sdk {
namespace {

namespace fs = std::filesystem;
using Clock = Worker::Clock;

// The open log: the files are kept by its worker thread, the batches go out through its web client,
// and the collector's answers come back to the worker as jobs.
class Recorder {
public:
    explicit Recorder(AnalyticsLogOptions options) : mOptions(std::move(options)) {
        // Fills the worker's own members from the opening thread, so it must come before the first
        // job is posted.
        if (!mOptions.collectorUrl.empty()) LoadOutbox();
        mWorker.Post([this] { ScheduleSend(); });
    }
    ~Recorder() {
        mWorker.Post([this] { mClosing = true; });  // no batch starts from here on
        mWorker.Drain();                            // the queued lines reach the files
        // A batch on its way is answered, never cut off: the collector may have taken it, and only its
        // answer takes the batch out of the outbox.
        mClient.Drain();
        // The collector's answer arrives as one more job. This second drain runs it, so an
        // accepted batch is out of the outbox file and is not sent again after the next start.
        mWorker.Drain();
    }

    void Push(std::string line) {
        mWorker.Post([this, line = std::move(line)] { Store(line); });
    }
    bool WaitUntilWritten(std::chrono::milliseconds timeout) { return mWorker.Drain(timeout); }
    std::size_t Unsent() const { return mUnsent; }

private:
    bool Collecting() const { return !mOptions.collectorUrl.empty(); }

    void LoadOutbox() {
        const fs::path path = mOptions.folder / AnalyticsLog::kOutboxFileName;
        const DataFile::Text file = DataFile::Read(path, mOptions.maxOutboxBytes);
        if (file.status == DataFile::Text::Status::Refused) {
            Debug::LogWarning("analytics: the outbox " + path.string() + " is not read (" + file.problem + ")");
        } else if (file.status == DataFile::Text::Status::TooBig) {
            std::string error;
            const auto aside = MoveAside(path, "too-big", &error);
            Debug::LogWarning("analytics: the outbox " + path.string() + " is " + file.problem + "; " +
                              (aside ? "set aside as " + aside->string() : "not read (" + error + ")"));
        }
        std::istringstream in(file.text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) mOutbox.push_back(line);
        }
        // Trims the queue only; the file keeps the dropped lines until the next rewrite.
        TrimOutbox();
        mUnsent = mOutbox.size();
        mNextSend = Clock::now() + mOptions.batchDelay;
    }

    void Store(const std::string& line) {
        const fs::path logPath = mOptions.folder / AnalyticsLog::kLogFileName;
        const std::string text = line + '\n';
        DataFile log = DataFile::Open(logPath, DataFile::Mode::Append);
        // With a limit of 1000 and 950 bytes in the log, a 50-byte line still fits and a 51-byte
        // line starts a new file. An empty log takes a line of any length.
        if (log.IsOpen() && log.Size() > 0 && log.Size() + text.size() > mOptions.maxLogBytes) {
            log = {};
            std::error_code ec;
            // The rename replaces an earlier ".1", so one older log is kept. If it fails, the full
            // log is reopened and goes on growing.
            fs::rename(logPath, fs::path(logPath) += ".1", ec);
            if (ec) Debug::LogWarning("analytics: cannot set the full log aside: " + ec.message());
            log = DataFile::Open(logPath, DataFile::Mode::Append);
        }
        Written(log.IsOpen() && log.Write(text), logPath, log.Problem(), mLogFailing);
        if (!Collecting()) return;
        const bool wasEmpty = mOutbox.empty();
        mOutbox.push_back(line);
        // An append cannot remove old lines, so a trimmed outbox is written out whole.
        if (TrimOutbox()) {
            RewriteOutbox();
        } else {
            const fs::path outbox = mOptions.folder / AnalyticsLog::kOutboxFileName;
            std::string problem;
            Written(DataFile::Append(outbox, text, problem), outbox, problem, mOutboxFailing);
        }
        mUnsent = mOutbox.size();
        // The first event in an empty outbox starts a new delay, so later ones can join its batch.
        // A send time still ahead, such as a retry, stands.
        if (wasEmpty && Clock::now() >= mNextSend) mNextSend = Clock::now() + mOptions.batchDelay;
        // A full batch need not wait, except after a refusal, when the retry time is left alone.
        if (mOutbox.size() >= mOptions.batchEvents && !mBackingOff) mNextSend = Clock::now();
        ScheduleSend();
    }

    // One line when a file starts failing, not one per event.
    static void Written(bool ok, const fs::path& path, const std::string& problem, bool& failing) {
        if (!ok && !failing) Debug::LogWarning("analytics: cannot write " + path.string() + " (" + problem + ")");
        failing = !ok;
    }

    // Drops the oldest events beyond the cap; true when some went.
    bool TrimOutbox() {
        if (mOutbox.size() <= mOptions.maxKeptEvents) return false;
        const std::size_t dropped = mOutbox.size() - mOptions.maxKeptEvents;
        mOutbox.erase(mOutbox.begin(), mOutbox.begin() + static_cast<std::ptrdiff_t>(dropped));
        // With 50 events on their way and 10 dropped, 40 remain for Answered to erase; erasing 50
        // would also remove 10 that were never sent.
        mInFlight -= std::min(mInFlight, dropped);  // those of the batch on its way are gone already
        Debug::LogWarning("analytics: the collector is behind; the " + std::to_string(dropped) +
                          " oldest events are dropped");
        return true;
    }

    void RewriteOutbox() {
        std::string text;
        for (const std::string& line : mOutbox) text += line + '\n';
        const AtomicFile::Result result = AtomicFile::Replace(mOptions.folder, AnalyticsLog::kOutboxFileName, text);
        if (!result.ok) Debug::LogWarning("analytics: cannot rewrite the outbox (" + result.step + ")");
    }

    // One batch at a time, when its time has come.
    void ScheduleSend() {
        if (!Collecting() || mOutbox.empty() || mSending || mClosing) return;
        // Several timed jobs can be pending at once, so SendBatch tests the conditions again when
        // it runs.
        mWorker.PostAt(mNextSend, [this] { SendBatch(); });
    }

    void SendBatch() {
        if (mOutbox.empty() || mSending || mClosing) return;
        mInFlight = std::min(mOutbox.size(), mOptions.batchEvents);
        mSending = true;
        WebRequest request;
        request.method = WebRequest::Method::Post;
        request.url = mOptions.collectorUrl;
        request.timeoutMs = mOptions.timeoutMs;
        request.maxBytes = 64 * 1024;
        request.body = "[";
        // Each line is a JSON object already, so commas and brackets are enough to make an array.
        for (std::size_t i = 0; i < mInFlight; ++i) request.body += (i ? "," : "") + mOutbox[i];
        request.body += "]";
        mClient.Send(std::move(request), [this, count = mInFlight](WebResponse& response) {
            mWorker.Post([this, count, response = std::move(response)] { Answered(count, response); });
        });
    }

    // The count sent serves the warning only: trimming may have shrunk mInFlight since, so that
    // decides what is erased. A refused batch stays at the front of the queue for a later send.
    void Answered(std::size_t count, const WebResponse& response) {
        mSending = false;
        if (!response.ok) {
            if (!mBackingOff) {
                Debug::LogWarning("analytics: the collector did not take " + std::to_string(count) + " events (" +
                                  response.error + "); they are kept and sent later");
            }
            mBackingOff = true;
            mNextSend = Clock::now() + mOptions.retryDelay;
        } else {
            mBackingOff = false;
            mOutbox.erase(mOutbox.begin(), mOutbox.begin() + static_cast<std::ptrdiff_t>(mInFlight));
            RewriteOutbox();
            mUnsent = mOutbox.size();
            mNextSend = Clock::now();
        }
        mInFlight = 0;
        ScheduleSend();
    }

    const AnalyticsLogOptions mOptions;
    // Set by the worker and read from callers' threads, hence atomic. Events on their way count
    // until accepted.
    std::atomic<std::size_t> mUnsent{0};
    // The worker thread's own:
    std::deque<std::string> mOutbox;
    Clock::time_point mNextSend = Clock::now();
    bool mBackingOff = false;
    bool mSending = false;      // a batch is with the web client
    std::size_t mInFlight = 0;  // how many of the oldest events it holds
    bool mClosing = false;
    bool mLogFailing = false;
    bool mOutboxFailing = false;
    // Last: the client's steps and the worker's jobs use the members above. The worker goes first, then
    // the client, which has nothing left to do by then.
    WebClient mClient;
    Worker mWorker;
};

// Held during calls through gRecorder too, so the recorder cannot be destroyed under a caller.
std::mutex gMutex;
std::unique_ptr<Recorder> gRecorder;

void Push(nlohmann::ordered_json line) {
    std::lock_guard lock(gMutex);
    // Without an indent, dump gives one line and escapes line breaks inside strings, which the
    // line-based files rely on. With no log open the event is dropped.
    if (gRecorder) gRecorder->Push(line.dump());
}

nlohmann::ordered_json Head(const std::string& backend, const std::string& call, const std::string& key) {
    using namespace std::chrono;
    nlohmann::ordered_json line;
    line["time"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    line["backend"] = backend;
    line["call"] = call;
    if (!key.empty()) line["key"] = key;
    return line;
}

}  // namespace

void AnalyticsLog::Open(AnalyticsLogOptions options) {
    std::lock_guard lock(gMutex);
    // The old recorder must finish before the new one is made, which may read the same outbox. Its
    // destructor waits for a batch under way, and other calls wait on the lock meanwhile.
    gRecorder.reset();
    std::error_code ec;
    fs::create_directories(options.folder, ec);
    gRecorder = std::make_unique<Recorder>(std::move(options));
}

void AnalyticsLog::Close() {
    // Swapped out under the lock but destroyed after its release, so waiting for the collector
    // does not hold up other threads.
    std::unique_ptr<Recorder> recorder;
    {
        std::lock_guard lock(gMutex);
        recorder.swap(gRecorder);
    }
}

bool AnalyticsLog::IsOpen() {
    std::lock_guard lock(gMutex);
    return gRecorder != nullptr;
}

void AnalyticsLog::Write(const std::string& backend, const std::string& call, const std::string& key,
                         const std::string& value) {
    nlohmann::ordered_json line = Head(backend, call, key);
    // Key "level" with an empty value still gets "value":"", while a call with neither has no such
    // field.
    if (!key.empty() || !value.empty()) line["value"] = value;
    Push(std::move(line));
}

void AnalyticsLog::Write(const std::string& backend, const std::string& call, const std::string& key,
                         const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line = Head(backend, call, key);
    line["values"] = values;
    Push(std::move(line));
}

// True at once when no log is open. The lock is held throughout, so writes from other threads wait
// too.
bool AnalyticsLog::WaitUntilWritten(std::chrono::milliseconds timeout) {
    std::lock_guard lock(gMutex);
    return !gRecorder || gRecorder->WaitUntilWritten(timeout);
}

std::size_t AnalyticsLog::Unsent() {
    std::lock_guard lock(gMutex);
    return gRecorder ? gRecorder->Unsent() : 0;
}

}  // namespace engine::sdk
