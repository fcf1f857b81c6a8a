// Where the stand-ins of the analytics SDKs put their events: one JSON line per call in the data
// folder's "analytics.log" (set aside as "analytics.log.1" when it reaches its size cap), and, with a
// collector address, in batches to that address over HTTP. Events wait in "analytics-outbox.jsonl"
// until the collector took them, across runs, up to a cap (the oldest go first); a batch the collector
// accepted leaves the outbox before the next one is sent, so no event is sent twice after a success.
// The files are kept on one worker thread, and the batches go out through a web client of the log's
// own; Write only queues the line.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace engine::sdk {

struct AnalyticsLogOptions {
    std::filesystem::path folder;
    std::size_t maxLogBytes = 1024 * 1024;
    std::string collectorUrl;  // empty: events stay in the local log only
    std::size_t batchEvents = 50;
    std::size_t maxKeptEvents = 5000;
    // What the outbox is read up to at the start: its events at a generous 1.6 KB each. A bigger file is
    // not one this log wrote; it is set aside.
    std::size_t maxOutboxBytes = 8 * 1024 * 1024;
    std::chrono::milliseconds batchDelay{2000};   // how long new events wait for company
    std::chrono::milliseconds retryDelay{30000};  // after a failed send
    long timeoutMs = 5000;
};

class AnalyticsLog {
public:
    static constexpr const char* kLogFileName = "analytics.log";
    static constexpr const char* kOutboxFileName = "analytics-outbox.jsonl";

    static void Open(AnalyticsLogOptions options);
    // Writes what is queued and stops; unsent events stay in the outbox for the next run.
    static void Close();
    static bool IsOpen();

    // One line: {"time": ms since 1970 UTC, "backend", "call", and "key" with "value" or "values"}.
    static void Write(const std::string& backend, const std::string& call, const std::string& key = "",
                      const std::string& value = "");
    static void Write(const std::string& backend, const std::string& call, const std::string& key,
                      const std::map<std::string, std::string>& values);

    // Blocks (up to timeout) until every queued line is on disk; true when it is.
    static bool WaitUntilWritten(std::chrono::milliseconds timeout);
    // Events in the outbox, not yet taken by the collector.
    static std::size_t Unsent();
};

}  // namespace engine::sdk
