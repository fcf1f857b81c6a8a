/*
 * Drives the analytics log through its static calls and checks what ends up on disk and at a
 * collector. Each test opens the log on a temporary folder, writes events, waits for them and
 * closes it, then reads the files back as JSON lines. A loopback HTTP server plays the collector:
 * its status codes decide whether a batch counts as delivered, and the requests it got show what
 * was sent. The size and count limits are tiny, so that a handful of events reaches them.
 */
#include "engine/sdk/AnalyticsLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <sstream>
#include <thread>

#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

using engine::sdk::AnalyticsLog;
using engine::sdk::AnalyticsLogOptions;
using testsupport::LoopbackServer;
using namespace std::chrono_literals;

std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(testsupport::ReadBytes(path));
    // The parser throws on a blank or half-written line, so a torn write fails the test instead of
    // being skipped.
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Polls until condition holds or 10 s went by.
template <class Fn>
bool Eventually(Fn condition) {
    // At most 1000 waits of 10 ms. The condition is evaluated once more after the loop, so it must
    // be repeatable and free of side effects.
    for (int i = 0; i < 1000 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    return condition();
}

TEST(AnalyticsLog, WritesOneJsonLinePerEventAndSetsTheFullLogAside) {
    testsupport::TempFolder folder;
    AnalyticsLogOptions options;
    options.folder = folder.Path();
    // Room for the first two events, but not for the ten that follow, which force the full log
    // aside.
    options.maxLogBytes = 400;
    AnalyticsLog::Open(options);
    AnalyticsLog::Write("umeng", "onEvent", "GameOver", "12");
    // A map is logged as an object under "values", a plain string under "value".
    AnalyticsLog::Write("umeng", "onEvent", "OneShotCompleteRate", std::map<std::string, std::string>{{"07", "80%"}});
    ASSERT_TRUE(AnalyticsLog::WaitUntilWritten(5s));
    const auto lines = Lines(folder.Path() / AnalyticsLog::kLogFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["backend"], "umeng");
    EXPECT_EQ(lines[0]["key"], "GameOver");
    EXPECT_EQ(lines[0]["value"], "12");
    // The time is in milliseconds since 1970; a count of seconds, near 1.7 billion, would fail
    // here.
    EXPECT_GT(lines[0]["time"].get<std::int64_t>(), 1'600'000'000'000);
    EXPECT_EQ(lines[1]["values"], (nlohmann::json{{"07", "80%"}}));

    for (int i = 0; i < 10; ++i) AnalyticsLog::Write("umeng", "onEvent", "Event" + std::to_string(i), "x");
    AnalyticsLog::Close();
    EXPECT_LE(std::filesystem::file_size(folder.Path() / AnalyticsLog::kLogFileName), 400u);
    // On a path, += extends the file name itself, where / would look for a file inside a folder of
    // that name.
    const auto aside = Lines(std::filesystem::path(folder.Path() / AnalyticsLog::kLogFileName) += ".1");
    const auto current = Lines(folder.Path() / AnalyticsLog::kLogFileName);
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(current.back()["key"], "Event9");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / AnalyticsLog::kOutboxFileName)) << "no collector, no outbox";
}

TEST(AnalyticsLog, TheCollectorGetsEveryEventOnceAfterItWasDown) {
    testsupport::TempFolder folder;
    // Atomic because the server's handler reads it while the test changes it; the mutex guards the
    // accepted keys for the same reason.
    std::atomic<int> status{503};
    std::mutex mutex;
    std::vector<std::string> accepted;  // keys of the events of batches answered 200
    LoopbackServer server([&](const LoopbackServer::Request& request) {
        // Read once, so that recording the batch and answering it agree even if the status changes
        // in between.
        const int now = status;
        if (now == 200) {
            std::lock_guard lock(mutex);
            for (const auto& event : nlohmann::json::parse(request.body)) accepted.push_back(event["key"]);
        }
        return LoopbackServer::Reply{now, "", 0};
    });
    AnalyticsLogOptions options;
    options.folder = folder.Path();
    options.collectorUrl = server.Url("/events");
    options.batchDelay = 0ms;
    options.retryDelay = 50ms;
    options.batchEvents = 2;
    // Five events against a cap of four: "a", the oldest, is dropped and b to e stay.
    options.maxKeptEvents = 4;

    AnalyticsLog::Open(options);
    for (const char* key : {"a", "b", "c", "d", "e"}) AnalyticsLog::Write("umeng", "onEvent", key, "1");
    ASSERT_TRUE(AnalyticsLog::WaitUntilWritten(5s));
    ASSERT_TRUE(Eventually([&] { return server.Received().size() >= 2; })) << "it retries";
    EXPECT_EQ(AnalyticsLog::Unsent(), 4u) << "the oldest beyond the cap went";
    AnalyticsLog::Close();
    // What was not delivered stays in the outbox, one line per event, and the next Open on this
    // folder picks it up.
    EXPECT_EQ(Lines(folder.Path() / AnalyticsLog::kOutboxFileName).size(), 4u);

    // The next run sends what the last one kept, and what it adds, once each.
    status = 200;
    AnalyticsLog::Open(options);
    ASSERT_TRUE(Eventually([] { return AnalyticsLog::Unsent() == 0; }));
    AnalyticsLog::Write("umeng", "onEvent", "f", "1");
    ASSERT_TRUE(AnalyticsLog::WaitUntilWritten(5s));
    ASSERT_TRUE(Eventually([] { return AnalyticsLog::Unsent() == 0; }));
    // Twice the retry delay, so that an event wrongly sent again would arrive before the
    // comparison.
    std::this_thread::sleep_for(100ms);
    AnalyticsLog::Close();
    std::lock_guard lock(mutex);
    EXPECT_EQ(accepted, (std::vector<std::string>{"b", "c", "d", "e", "f"}));
    // A delivered event left in the outbox would be sent again by the next run.
    EXPECT_TRUE(Lines(folder.Path() / AnalyticsLog::kOutboxFileName).empty());
}

TEST(AnalyticsLog, EventsDroppedWhileABatchIsOnItsWayLeaveTheNewerOnesToBeSent) {
    testsupport::TempFolder folder;
    // The reply is held back, which leaves time to write more events while the first batch is
    // still unanswered.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "", 500}; });
    AnalyticsLogOptions options;
    options.folder = folder.Path();
    options.collectorUrl = server.Url("/events");
    options.batchDelay = 100ms;  // a and b go together
    options.batchEvents = 2;
    options.maxKeptEvents = 2;

    AnalyticsLog::Open(options);
    for (const char* key : {"a", "b"}) AnalyticsLog::Write("umeng", "onEvent", key, "1");
    ASSERT_TRUE(Eventually([&] { return server.Received().size() == 1; }));
    // While the collector holds the first batch, the cap drops a, b (on their way) and c.
    for (const char* key : {"c", "d", "e"}) AnalyticsLog::Write("umeng", "onEvent", key, "1");
    ASSERT_TRUE(AnalyticsLog::WaitUntilWritten(5s));
    // The answer for a and b comes when the cap has already dropped them. Taking two events off
    // the front of the queue at that point would lose d and e unsent.
    ASSERT_TRUE(Eventually([] { return AnalyticsLog::Unsent() == 0; }));
    AnalyticsLog::Close();
    std::vector<std::vector<std::string>> batches;
    for (const auto& request : server.Received()) {
        // One list per request, so the comparison covers how events were grouped as well as which
        // were sent.
        batches.emplace_back();
        for (const auto& event : nlohmann::json::parse(request.body)) batches.back().push_back(event["key"]);
    }
    EXPECT_EQ(batches, (std::vector<std::vector<std::string>>{{"a", "b"}, {"d", "e"}}));
    EXPECT_TRUE(Lines(folder.Path() / AnalyticsLog::kOutboxFileName).empty());
}

}  // namespace
