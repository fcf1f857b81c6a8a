/*
 * Turns an analytics call into a JSON line and hands it to a background worker, which appends it
 * to a size-capped log and, with a collector address set, posts it in batches from an outbox kept
 * on disk. A static call builds the line and queues it under gMutex; the worker's thread takes the
 * whole queue, stores it, then sends if a batch is due. gMutex guards which worker exists, mMutex
 * the queue and flags inside it, and mMutex is released during file and network work. Open has to
 * come before Write, because without a worker the line is dropped.
 */
#include "engine/sdk/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/AtomicFile.h"

namespace engine::sdk {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class Worker {
public:
    explicit Worker(AnalyticsLogOptions options) : mOptions(std::move(options)) {
        // Runs before the thread exists, so it may fill the thread's own fields without a lock.
        if (!mOptions.collectorUrl.empty()) LoadOutbox();
        mThread = std::thread([this] { Run(); });
    }
    // The thread stores what is still queued before it ends; the join also waits out a request
    // already under way.
    ~Worker() {
        {
            std::lock_guard lock(mMutex);
            mStopping = true;
        }
        mWake.notify_all();
        mThread.join();
    }

    void Push(std::string line) {
        {
            std::lock_guard lock(mMutex);
            mQueue.push_back(std::move(line));
        }
        mWake.notify_all();
    }
    bool WaitUntilWritten(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mMutex);
        // Both tests are needed: while Store runs, the queue is already empty but its lines are
        // not yet written.
        return mWritten.wait_for(lock, timeout, [this] { return mQueue.empty() && !mWriting; });
    }
    std::size_t Unsent() {
        std::lock_guard lock(mMutex);
        // A copy of the outbox size, since the thread changes mOutbox itself without holding
        // mMutex.
        return mOutboxCount;
    }

private:
    void LoadOutbox() {
        std::ifstream in(mOptions.folder / AnalyticsLog::kOutboxFileName);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) mOutbox.push_back(line);
        }
        TrimOutbox();
        mOutboxCount = mOutbox.size();
        // Events left by an earlier run are due one batch delay after the start, even if no new
        // event comes.
        mNextSend = Clock::now() + mOptions.batchDelay;
    }

    // Each pass stores the queued lines first and sends at most one batch, so new lines reach the
    // log between two batches.
    void Run() {
        std::unique_lock lock(mMutex);
        while (true) {
            const bool sending = !mOptions.collectorUrl.empty() && !mOutbox.empty();
            auto ready = [this] { return mStopping || !mQueue.empty(); };
            // With events waiting, the sleep ends at mNextSend even if nothing is queued;
            // otherwise only a new line or the stop ends it.
            if (sending) {
                mWake.wait_until(lock, mNextSend, ready);
            } else {
                mWake.wait(lock, ready);
            }
            std::deque<std::string> lines;
            lines.swap(mQueue);
            // Set under the same lock as the swap, so WaitUntilWritten cannot see an empty queue
            // and miss the lines in hand.
            mWriting = !lines.empty();
            const bool stopping = mStopping;
            lock.unlock();
            if (!lines.empty()) Store(lines);
            lock.lock();
            mOutboxCount = mOutbox.size();
            mWriting = false;
            mWritten.notify_all();
            // The flag was read together with the queue, so lines pushed before the stop are
            // stored by now; what is unsent stays in the outbox.
            if (stopping) return;
            if (!mOptions.collectorUrl.empty() && !mOutbox.empty() && Clock::now() >= mNextSend) {
                lock.unlock();
                SendBatch();
                lock.lock();
                mOutboxCount = mOutbox.size();
            }
        }
    }

    void Store(const std::deque<std::string>& lines) {
        const fs::path logPath = mOptions.folder / AnalyticsLog::kLogFileName;
        std::error_code ec;
        std::ofstream log;
        std::uintmax_t size = fs::exists(logPath, ec) ? fs::file_size(logPath, ec) : 0;
        for (const std::string& line : lines) {
            // The added 1 is the line break: with a cap of 100, a log of 90 bytes and a 10-byte
            // line make 101, so the log is set aside first. An empty log takes a line of any
            // length.
            if (size > 0 && size + line.size() + 1 > mOptions.maxLogBytes) {
                log.close();
                // Replaces an earlier ".1" file, so one old log is kept. If the rename fails,
                // lines go on being appended to the full log.
                fs::rename(logPath, fs::path(logPath) += ".1", ec);
                if (ec) Debug::LogWarning("analytics: cannot set the full log aside: " + ec.message());
                size = 0;
            }
            if (!log.is_open()) log.open(logPath, std::ios::app | std::ios::binary);
            log << line << '\n';
            size += line.size() + 1;
        }
        // Closing flushes the buffer, so the test after it also sees an error that shows up only
        // then, such as a full disk.
        log.close();
        if (!log) Debug::LogWarning("analytics: cannot write " + logPath.string());
        if (mOptions.collectorUrl.empty()) return;
        const bool wasEmpty = mOutbox.empty();
        for (const std::string& line : lines) mOutbox.push_back(line);
        // Appending cannot remove lines from the front of the file, so a trimmed outbox is written
        // anew.
        if (TrimOutbox()) {
            RewriteOutbox();
        } else {
            std::ofstream outbox(mOptions.folder / AnalyticsLog::kOutboxFileName, std::ios::app | std::ios::binary);
            for (const std::string& line : lines) outbox << line << '\n';
        }
        // The first event into an empty outbox starts the delay; later ones join it without
        // pushing the send back.
        if (wasEmpty && Clock::now() >= mNextSend) mNextSend = Clock::now() + mOptions.batchDelay;
        // A full batch goes at once, except after a failed send, when the retry delay must run
        // out.
        if (mOutbox.size() >= mOptions.batchEvents && !mBackingOff) mNextSend = Clock::now();
    }

    // Drops the oldest events beyond the cap; true when some went.
    bool TrimOutbox() {
        if (mOutbox.size() <= mOptions.maxKeptEvents) return false;
        // With a cap of 5000 and 5003 events, the first 3 go.
        const std::size_t dropped = mOutbox.size() - mOptions.maxKeptEvents;
        mOutbox.erase(mOutbox.begin(), mOutbox.begin() + static_cast<std::ptrdiff_t>(dropped));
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

    void SendBatch() {
        const std::size_t count = std::min(mOutbox.size(), mOptions.batchEvents);
        WebRequest request;
        request.method = WebRequest::Method::Post;
        request.url = mOptions.collectorUrl;
        request.timeoutMs = mOptions.timeoutMs;
        request.maxBytes = 64 * 1024;
        request.body = "[";
        // Each line is already a JSON object, so joining them with commas inside brackets gives a
        // valid array.
        for (std::size_t i = 0; i < count; ++i) request.body += (i ? "," : "") + mOutbox[i];
        request.body += "]";
        // Never cancelled: a batch the collector may have taken is only dropped once it said so.
        const WebResponse response = PerformWebRequest(request);
        if (!response.ok) {
            // Warns once per run of failures; the flag is cleared by the next success.
            if (!mBackingOff) {
                Debug::LogWarning("analytics: the collector did not take " + std::to_string(count) + " events (" +
                                  response.error + "); they are kept and sent later");
            }
            mBackingOff = true;
            mNextSend = Clock::now() + mOptions.retryDelay;
            return;
        }
        mBackingOff = false;
        mOutbox.erase(mOutbox.begin(), mOutbox.begin() + static_cast<std::ptrdiff_t>(count));
        RewriteOutbox();
        // The rest follows without delay: 120 events in batches of 50 go as 50, 50 and 20.
        mNextSend = Clock::now();
    }

    const AnalyticsLogOptions mOptions;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mWritten;
    std::deque<std::string> mQueue;
    bool mWriting = false;
    bool mStopping = false;
    std::size_t mOutboxCount = 0;
    // Worker thread only:
    std::deque<std::string> mOutbox;
    Clock::time_point mNextSend = Clock::now();
    bool mBackingOff = false;
    std::thread mThread;
};

std::mutex gMutex;
std::unique_ptr<Worker> gWorker;

void Push(nlohmann::ordered_json line) {
    std::lock_guard lock(gMutex);
    // dump() without an indent escapes line breaks inside strings, so an event stays on one line,
    // as LoadOutbox expects.
    if (gWorker) gWorker->Push(line.dump());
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
    // The old worker must finish first: the new one may load the same outbox file.
    gWorker.reset();
    std::error_code ec;
    fs::create_directories(options.folder, ec);
    gWorker = std::make_unique<Worker>(std::move(options));
}

void AnalyticsLog::Close() {
    // Destroyed on return, after gMutex is released, so other calls find the log closed instead of
    // waiting for the last writes.
    std::unique_ptr<Worker> worker;
    {
        std::lock_guard lock(gMutex);
        worker.swap(gWorker);
    }
}

bool AnalyticsLog::IsOpen() {
    std::lock_guard lock(gMutex);
    return gWorker != nullptr;
}

void AnalyticsLog::Write(const std::string& backend, const std::string& call, const std::string& key,
                         const std::string& value) {
    nlohmann::ordered_json line = Head(backend, call, key);
    // A key with an empty value still gets "value"; a call with neither gets no such member.
    if (!key.empty() || !value.empty()) line["value"] = value;
    Push(std::move(line));
}

void AnalyticsLog::Write(const std::string& backend, const std::string& call, const std::string& key,
                         const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line = Head(backend, call, key);
    line["values"] = values;
    Push(std::move(line));
}

bool AnalyticsLog::WaitUntilWritten(std::chrono::milliseconds timeout) {
    std::lock_guard lock(gMutex);
    // gMutex stays held during the wait, which keeps the worker alive but makes other calls wait
    // too.
    return !gWorker || gWorker->WaitUntilWritten(timeout);
}

std::size_t AnalyticsLog::Unsent() {
    std::lock_guard lock(gMutex);
    return gWorker ? gWorker->Unsent() : 0;
}

}  // namespace engine::sdk
