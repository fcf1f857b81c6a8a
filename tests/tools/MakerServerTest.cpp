/*
 * Runs the maker's server inside the test process and talks to it mainly through the game's own
 * clients: the web client, the download queue, the remote settings and the analytics log. Replies
 * reach a test only while a scene is stepped, so the helpers and the longer tests create a scene
 * and step it until a condition holds. Servers get their data folder, limits and events file from
 * options set before Start, while the spoiling behaviour and the classification can be switched on
 * a running server. One test works on raw sockets to hold connections open, and the last starts
 * the server as a separate program and reads its port from a pipe.
 */
#include "tools/maker_server/MakerServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "ads/AssetDownloader.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/device/RemoteSettings.h"
#include "engine/net/WebClient.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/ui/Image.h"
#include "services/Utils.h"
#include "support/StepFrames.h"
#include "support/TempFolder.h"

namespace {

using maker::Behaviour;
using maker::Classification;
using maker::MakerServer;

// The port is left at its default, which gives each started server a free port, so tests can run
// several at once and must build addresses with Url().
maker::MakerServerOptions SampleData() {
    maker::MakerServerOptions options;
    options.dataFolder = BRICKFALL_MAKER_DATA;
    return options;
}

// The sample data, with the collected events appended to events.jsonl in folder.
maker::MakerServerOptions CollectingInto(const testsupport::TempFolder& folder) {
    // Only the path is kept in the options, so the caller declares the folder before the server
    // and it outlives the server's writes.
    maker::MakerServerOptions options = SampleData();
    options.eventsFile = folder.Path() / "events.jsonl";
    return options;
}

// Receives one reply. The optional tells "nothing yet" from a reply that failed, which is also a
// WebResponse but with ok false.
struct Listener : engine::Component {
    std::optional<engine::WebResponse> response;
};

// One exchange through the game's web client.
engine::WebResponse Fetch(engine::WebRequest request) {
    // The scene owns both the listener and the web client's hold on it, so it lives until the
    // reply has been copied out.
    engine::Scene scene;
    auto* listener = scene.CreateGameObject("listener")->AddComponent<Listener>();
    engine::WebClient::Of(scene).Send<Listener>(
        listener, std::move(request),
        [](Listener& self, const engine::WebResponse& response) { self.response = response; });
    // A request that gets no callback within StepUntil's 20 s fails the test here, and the caller
    // then gets an empty response instead of a read of an unset optional.
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return listener->response.has_value(); }));
    return listener->response.value_or(engine::WebResponse{});
}

// The defaults suit small documents: 5 s and 1 MiB (1 << 20 = 1048576 bytes). Tests of slow or
// oversized replies pass their own limits.
engine::WebResponse Get(const std::string& url, long timeoutMs = 5000, std::size_t maxBytes = 1 << 20) {
    engine::WebRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    request.maxBytes = maxBytes;
    return Fetch(request);
}

// The body goes out exactly as given, without a check that it is JSON, so that malformed batches
// can be posted too.
engine::WebResponse PostEvents(const MakerServer& server, const std::string& body) {
    engine::WebRequest post;
    post.method = engine::WebRequest::Method::Post;
    post.url = server.Url("/collect");
    post.body = body;
    return Fetch(post);
}

TEST(MakerServer, TheGameFetchesEveryKindOfDocumentThroughItsDownloadQueue) {
    MakerServer server(SampleData());
    ASSERT_TRUE(server.Start());
    testsupport::TempFolder data;
    // The data path is a static of the whole process, and it is where the downloads are cached, so
    // it is pointed at the temporary folder before anything is queued.
    const std::string savedDataPath = engine::Application::persistentDataPath;
    engine::Application::persistentDataPath = data.Path().string();
    engine::Scene scene;
    AssetDownloader* downloader = AssetDownloader::Instance();
    std::map<std::string, std::string> content;
    for (const std::string path :
         {"/remote_config/conf/normal.conf", "/watch/cat.php?req=org.brickfall.game&t=1766000000"}) {
        // The path is captured by copy because the callback runs in a later step, when the loop
        // variable is gone; content is captured by reference and outlives the wait below.
        downloader->DownloadContent(server.Url(path), 0, 0,
                                    [&, path](const std::string& text) { content[path] = text; });
    }
    engine::RemoteSettings::Options remote;
    remote.url = server.Url("/settings.json");
    engine::RemoteSettings& settings = engine::RemoteSettings::Of(scene);
    settings.Start(remote);
    // The two documents and the settings arrive independently, so the wait covers both. Checking
    // the source for Server matters because the settings object can be read before the fetched
    // values are in.
    ASSERT_TRUE(testsupport::StepUntil(
        scene, [&] { return content.size() == 2 && settings.source() == engine::RemoteSettings::Source::Server; }));

    EXPECT_NE(settings.GetString("ad_provider").find("own="), std::string::npos);
    EXPECT_NE(settings.GetString("recommend_ads").find("exe=1"), std::string::npos);
    EXPECT_EQ(content["/watch/cat.php?req=org.brickfall.game&t=1766000000"], MakerServer::kCleanReply);
    EXPECT_EQ(server.CountReceived("/watch/cat.php?req=org.brickfall.game&t=1766000000"), 1u);

    // Every icon and portrait picture the list names, but the game's own, is there and decodes.
    const nlohmann::json list = nlohmann::json::parse(content["/remote_config/conf/normal.conf"]);
    // In both lists the file name is the text before the first comma: "a.png,b" gives "a.png", and
    // a text without a comma is taken whole because find returns npos. The game's own entry is
    // recognised by the end of the text in the icon list, but by the id field in the app list.
    std::vector<std::pair<std::string, int>> pictures;  // address, expected width
    for (const auto& entry : list.at("icon")) {
        const std::string text = entry.get<std::string>();
        if (text.ends_with(engine::Application::identifier)) continue;
        pictures.emplace_back(server.Url("/remote_config/icon/" + text.substr(0, text.find(','))), 128);
    }
    for (const auto& app : list.at("app")) {
        if (app.at("id") == engine::Application::identifier) continue;
        for (const auto& pic : app.at("portrait_pic")) {
            const std::string text = pic.get<std::string>();
            pictures.emplace_back(server.Url("/remote_config/pic/" + text.substr(0, text.find(','))), 360);
        }
    }
    // Stops here on a wrong count, since the wait further down is for exactly nine pictures and
    // would otherwise run to its time limit.
    ASSERT_EQ(pictures.size(), 9u);  // three apps, one icon and two pictures each
    int shown = 0;
    for (const auto& [url, width] : pictures) {
        // Runs once the file is on disk and hands its path to the texture loader; a picture counts
        // as shown only when that loader calls back in turn. The width is copied because each
        // round of the loop has its own.
        downloader->DownloadFile(url, 0, 0, [&, width = width](const std::string& path) {
            auto* image = scene.CreateGameObject("picture")->AddComponent<engine::Image>();
            Velmora::Utils::SetTexture(image, path, [&, image, width] {
                EXPECT_TRUE(image->sprite && image->sprite->width() == width) << path;
                ++shown;
            });
        });
    }
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return shown == 9; }));
    for (const auto& [url, width] : pictures) EXPECT_TRUE(downloader->IsAssetCached(url)) << url;
    engine::Application::persistentDataPath = savedDataPath;
}

TEST(MakerServer, ASpoiledServerBreaksNothingAndTheCachedPictureStillServes) {
    maker::MakerServerOptions options = SampleData();
    // Far above the 400 ms attempt limit set below, so a slow reply is still 1100 ms away when the
    // client gives up.
    options.slowMs = 1500;
    MakerServer server(options);
    ASSERT_TRUE(server.Start());
    testsupport::TempFolder data;
    const std::string savedDataPath = engine::Application::persistentDataPath;
    engine::Application::persistentDataPath = data.Path().string();
    engine::Scene scene;
    AssetDownloader* downloader = AssetDownloader::Instance();
    downloader->attemptTimeoutMs = 400;
    const std::string pic = server.Url("/remote_config/pic/orbits_p1.png");
    std::string cached;
    // Fills the cache while the server still behaves normally. The path and bytes kept here are
    // what each spoiled round is compared with.
    downloader->DownloadFile(
        pic, 0, 0, [&](const std::string& path) { cached = path; }, AssetDownloader::IsPictureBytes);
    ASSERT_TRUE(testsupport::StepUntil(scene, [&] { return !cached.empty(); }));
    const std::string bytes = testsupport::ReadBytes(cached);

    // Content is handed over as plain text, so garbage still reaches its callback. The picture
    // request carries IsPictureBytes, which turns the same garbage away, so its callback stays
    // silent in all four cases.
    const std::pair<Behaviour, bool> cases[] = {
        // behaviour, whether a content request hears back (garbage arrives as text; its reader refuses it)
        {Behaviour::Slow, false},
        {Behaviour::Garbage, true},
        {Behaviour::Huge, false},
        {Behaviour::Down, false},
    };
    for (const auto& [behaviour, heard] : cases) {
        server.SetBehaviour(behaviour);
        int contentCalls = 0, fileCalls = 0;
        downloader->DownloadContent(server.Url("/remote_config/conf/normal.conf"), 0, 1,
                                    [&](const std::string&) { ++contentCalls; });
        downloader->DownloadFile(
            pic, 0, 1, [&](const std::string&) { ++fileCalls; }, AssetDownloader::IsPictureBytes);
        // An empty list is not enough, as the last task may have left it and still be running. The
        // callbacks hold references to this round's counters, so the queue has to finish before
        // the counters are read and go out of scope.
        EXPECT_TRUE(
            testsupport::StepUntil(scene, [&] { return downloader->taskList.empty() && !downloader->isRunning; }));
        EXPECT_EQ(contentCalls, heard ? 1 : 0) << static_cast<int>(behaviour);
        EXPECT_EQ(fileCalls, 0) << static_cast<int>(behaviour);
        // A failed refresh does not call back with the old picture; the cached copy is found by
        // asking for its path, and the file must still hold the same bytes.
        EXPECT_EQ(downloader->GetCachedAssetFilePath(pic), cached);
        EXPECT_EQ(testsupport::ReadBytes(cached), bytes) << static_cast<int>(behaviour);
    }
    engine::Application::persistentDataPath = savedDataPath;
}

TEST(MakerServer, CollectsTheEventsTheGamePosts) {
    testsupport::TempFolder folder;
    maker::MakerServerOptions options = CollectingInto(folder);
    MakerServer server(options);
    ASSERT_TRUE(server.Start());

    engine::sdk::AnalyticsLogOptions analytics;
    analytics.folder = folder.Path();
    analytics.collectorUrl = server.Url("/collect");
    analytics.batchDelay = std::chrono::milliseconds(0);
    engine::sdk::AnalyticsLog::Open(analytics);
    engine::sdk::AnalyticsLog::Write("umeng", "onEvent", "GameOver", "12");
    engine::sdk::AnalyticsLog::Write("facebook", "LogAppEvent", "Level", "3");
    engine::Scene scene;
    // The log posts from outside this scene, which is empty and only gives StepUntil something to
    // step. The wait is on events rather than requests, so it holds whether the two events come in
    // one batch or two.
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return server.CollectedEvents() == 2; }));
    engine::sdk::AnalyticsLog::Close();
    // Read again after Close, which must not post either event a second time.
    EXPECT_EQ(server.CollectedEvents(), 2u);
    std::ifstream in(options.eventsFile);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["key"], "GameOver");
    EXPECT_EQ(lines[1]["backend"], "facebook");

    // Anything but an array of events is refused and not kept.
    EXPECT_EQ(PostEvents(server, R"({"key":"x"})").status, 400);
    EXPECT_EQ(server.CollectedEvents(), 2u);
}

TEST(MakerServer, TheClassificationReplyIsChosenByOptionOrByTheDataFolder) {
    testsupport::TempFolder folder;
    maker::MakerServerOptions options;
    options.dataFolder = folder.Path();
    MakerServer server(options);
    ASSERT_TRUE(server.Start());
    const std::string url = server.Url("/watch/cat.php?req=org.brickfall.game&t=1");
    EXPECT_EQ(Get(url).body, MakerServer::kCleanReply);  // no file: a clean install
    std::filesystem::create_directories(folder.Path() / "watch");
    // Written while the server is running: the next request must already answer from it, so the
    // server may not settle its reply at start.
    testsupport::WriteBytes(folder.Path() / "watch" / "cat.json", R"({"is_hit":1,"is_teu":1})");
    EXPECT_EQ(Get(url).body, R"({"is_hit":1,"is_teu":1})");
    const std::pair<Classification, std::string> forced[] = {
        {Classification::Hit, R"({"is_hit":1,"is_teu":0})"},
        {Classification::Teu, R"({"is_hit":0,"is_teu":1})"},
        {Classification::Clean, MakerServer::kCleanReply},
    };
    // The file stays in place with both flags at 1, so each forced reply differs from it. Clean is
    // the telling case: it must give the clean reply rather than fall back to the file.
    for (const auto& [kind, reply] : forced) {
        server.SetClassification(kind);
        EXPECT_EQ(Get(url).body, reply);
    }
}

TEST(MakerServer, TestSwitchesSpoilEveryReplyAndNothingOutsideTheDataFolderIsServed) {
    maker::MakerServerOptions options = SampleData();
    options.slowMs = 1500;
    // 5 MiB is 5242880 bytes and has to stay above AssetDownloader::MAX_FILE_BYTES, the cap the
    // requests below use; otherwise the huge reply would fit and succeed.
    options.hugeBytes = 5 * 1024 * 1024;
    MakerServer server(options);
    ASSERT_TRUE(server.Start());
    const std::string conf = server.Url("/remote_config/conf/normal.conf");
    struct Case {
        Behaviour behaviour;
        bool ok;
        long status;
        bool json;
    };
    // A status of 0 means the status is not checked, as for a request that timed out. Huge fails
    // although its status is 200, because the header arrives before the body passes the cap. The
    // closing Normal case shows that the switches leave nothing behind.
    const Case cases[] = {
        {Behaviour::Normal, true, 200, true},   {Behaviour::Slow, false, 0, false},
        {Behaviour::Garbage, true, 200, false}, {Behaviour::Huge, false, 200, false},
        {Behaviour::Down, false, 503, false},   {Behaviour::Normal, true, 200, true},
    };
    for (const Case& c : cases) {
        server.SetBehaviour(c.behaviour);
        const engine::WebResponse response = Get(conf, 400, AssetDownloader::MAX_FILE_BYTES);
        EXPECT_EQ(response.ok, c.ok) << static_cast<int>(c.behaviour) << ": " << response.error;
        if (c.status) {
            EXPECT_EQ(response.status, c.status) << static_cast<int>(c.behaviour);
        }
        // Also covers the failed requests: an empty or cut-short body is not valid JSON, so the
        // parser must refuse it.
        EXPECT_EQ(nlohmann::json::accept(response.body), c.json) << static_cast<int>(c.behaviour);
    }
    // Decoded, the first path is /remote_config/pic/../../settings.json, which climbs back to the
    // data folder's own settings.json. That file exists and is served under its plain address, so
    // the 404 comes from the form of the path and not from a missing file.
    for (const std::string path : {"/remote_config/pic/%2e%2e%2f%2e%2e%2fsettings.json", "/remote_config/pic/.hidden",
                                   "/remote_config/pic/missing.png", "/settings.json/x", "/"}) {
        EXPECT_EQ(Get(server.Url(path)).status, 404) << path;
    }
}

TEST(MakerServer, PortZeroTakesAFreePortAndAStoppedServerIsDown) {
    MakerServer one(SampleData()), two(SampleData());
    ASSERT_TRUE(one.Start());
    ASSERT_TRUE(two.Start());
    EXPECT_GT(one.Port(), 0);
    EXPECT_NE(one.Port(), two.Port());
    maker::MakerServerOptions taken = SampleData();
    // The first server still holds this port, so Start must return false and name the port in its
    // message.
    taken.port = one.Port();
    MakerServer clash(taken);
    std::string why;
    EXPECT_FALSE(clash.Start(&why));
    EXPECT_NE(why.find(std::to_string(one.Port())), std::string::npos);

    const std::string url = one.Url("/settings.json");
    EXPECT_TRUE(Get(url).ok);
    one.Stop();
    const engine::WebResponse down = Get(url);
    // Unlike Behaviour::Down, which answers with a 503, a stopped server gives no answer, so both
    // flags must be false.
    EXPECT_FALSE(down.ok || down.answered);
}

// Nested(2, "1") is [[1]] and Nested(2, "") is [[]]; both are two levels deep, as a plain number
// adds none.
std::string Nested(int depth, const std::string& inside) {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(MakerServer, RefusesABatchNestedTooDeepAndServesOn) {
    testsupport::TempFolder folder;
    maker::MakerServerOptions options = CollectingInto(folder);
    MakerServer server(options);
    ASSERT_TRUE(server.Start());
    const int limit = MakerServer::kMaxJsonDepth;
    // The object is one level and the array put round it below another, so limit - 2 inner arrays
    // make exactly the limit. With a limit of 5: three arrays, the object, the outer array. The
    // refused twin uses limit - 1 and comes to 6.
    const std::string deepObject = R"({"a":)" + Nested(limit - 2, "1") + "}";
    struct Case {
        std::string body;
        long status;
    };
    const Case cases[] = {
        {Nested(limit, ""), 200},       // as deep as allowed: one event, an array
        {"[" + deepObject + "]", 200},  // the same depth through an object
        {Nested(limit + 1, ""), 400},   // one deeper
        {R"([{"a":)" + Nested(limit - 1, "1") + "}]", 400},
        {Nested(100000, ""), 400},        // 200 KB of brackets, under the size cap
        {std::string(200000, '['), 400},  // never closed
        {"[" + std::string(200000, '{'), 400},
    };
    // Each accepted body holds one event, so the count goes 1, 2 and then stays at 2 through the
    // five refused bodies.
    std::size_t accepted = 0;
    for (const Case& c : cases) {
        const engine::WebResponse response = PostEvents(server, c.body);
        EXPECT_EQ(response.status, c.status) << c.body.size() << " bytes: " << c.body.substr(0, 80);
        if (c.status == 200) ++accepted;
        EXPECT_EQ(server.CollectedEvents(), accepted);
        // Asked after each batch, since a parser that ran out of stack on deep nesting would take
        // the server down with it.
        EXPECT_TRUE(Get(server.Url("/settings.json")).ok) << c.body.substr(0, 80);
    }
    std::ifstream in(options.eventsFile);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
        ++lines;
    }
    // Refused batches must leave no line, not even a partial one, so the file holds exactly the
    // accepted events.
    EXPECT_EQ(lines, accepted);
}

TEST(MakerServer, KeepsOnlyTheLatestRequests) {
    MakerServer server(SampleData());
    ASSERT_TRUE(server.Start());
    // Forty more than are kept, so requests 0 to 39 drop out and number 40 becomes the oldest.
    const std::size_t total = MakerServer::kKeptRequests + 40;
    const std::string padding(2000, 'p');
    for (std::size_t i = 0; i < total; ++i) {
        // Get returns only after its reply, so requests arrive one at a time and in the order of
        // i, which the checks on the first and last entry rely on.
        Get(server.Url("/watch/cat.php?n=" + std::to_string(i) + "&pad=" + padding));
    }
    const std::vector<MakerServer::Request> kept = server.Received();
    EXPECT_EQ(server.ReceivedCount(), total);
    ASSERT_EQ(kept.size(), MakerServer::kKeptRequests);
    // The & after the number makes the match exact; without it n=40 would also match n=400.
    EXPECT_TRUE(kept.front().target.starts_with("/watch/cat.php?n=40&")) << kept.front().target.substr(0, 40);
    EXPECT_TRUE(kept.back().target.starts_with("/watch/cat.php?n=" + std::to_string(total - 1) + "&"));
    EXPECT_EQ(server.CountReceived("/watch/cat.php?n="), MakerServer::kKeptRequests);
    EXPECT_EQ(server.CountReceived("/watch/cat.php?n=0&"), 0u);
}

TEST(MakerServer, TheEventsFileRotatesAtItsSize) {
    testsupport::TempFolder folder;
    maker::MakerServerOptions options = CollectingInto(folder);
    // An event line is 300 characters and a newline, 301 bytes. Three lines make 903 and fit; a
    // fourth would make 1204, so every fourth single-event batch starts a new file.
    options.eventsMaxBytes = 1000;
    MakerServer server(options);
    ASSERT_TRUE(server.Start());
    std::filesystem::path old = options.eventsFile;
    old += ".1";
    // Each batch is one event of a line of 300 bytes; the first line of each file says which batch.
    auto event = [](int n) {
        // The padding makes up for the length of the number. For n = 0 the head is 20 characters,
        // so 278 v's and the closing two come to 300; for n = 10 the head is 21 and 277 v's are
        // added.
        const std::string head = R"({"key":")" + std::to_string(n) + R"(","value":")";
        return head + std::string(300 - head.size() - 2, 'v') + R"("})";
    };
    struct Step {
        int batch;
        int firstInFile, firstInOld;  // -1: no such file
    };
    // Batch 3 moves batches 0 to 2 into the old file, and batch 6 replaces that with batches 3 to
    // 5. Only one old file is kept, so the first three events are then gone from disk.
    const Step steps[] = {{0, 0, -1}, {1, 0, -1}, {2, 0, -1}, {3, 3, 0}, {4, 3, 0}, {5, 3, 0}, {6, 6, 3}};
    for (const Step& step : steps) {
        ASSERT_EQ(PostEvents(server, "[" + event(step.batch) + "]").status, 200);
        // Gives -1 for a missing file as well as an empty one, because reading a line fails in
        // both cases.
        auto firstKey = [](const std::filesystem::path& path) {
            std::ifstream in(path);
            std::string line;
            if (!std::getline(in, line)) return -1;
            return std::stoi(nlohmann::json::parse(line).at("key").get<std::string>());
        };
        EXPECT_EQ(firstKey(options.eventsFile), step.firstInFile) << step.batch;
        EXPECT_EQ(firstKey(old), step.firstInOld) << step.batch;
        EXPECT_LE(std::filesystem::file_size(options.eventsFile), options.eventsMaxBytes);
    }
    // A batch larger than the cap goes in whole, into a file of its own.
    std::string big = "[";
    for (int n = 7; n < 12; ++n) big += event(n) + (n < 11 ? "," : "]");
    ASSERT_EQ(PostEvents(server, big).status, 200);
    // Five lines make 1505 bytes, over the cap of 1000. The batch is not split: the file with
    // batch 6 is moved aside first, then all five lines go into a new one.
    EXPECT_EQ(std::filesystem::file_size(options.eventsFile), 5u * 301u);
    EXPECT_EQ(std::filesystem::file_size(old), 301u);  // batch 6 alone
    // Seven single events and the five of the big batch. The count covers events received,
    // including those whose lines have been rotated away.
    EXPECT_EQ(server.CollectedEvents(), 12u);
}

TEST(MakerServer, ManySilentConnectionsLeaveRoomForOthers) {
    MakerServer server(SampleData());
    ASSERT_TRUE(server.Start());
    std::vector<int> silent;
    // These connect and send nothing, and stay open until the reply below has come. Both ends are
    // in this process, so 300 connections can take about 600 descriptors; raising the number means
    // minding the limit on open files.
    for (int i = 0; i < 300; ++i) {
        const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(sock, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
        ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        silent.push_back(sock);
    }
    // Generous for a loaded machine; a server whose few threads wait on the silent ones takes far longer.
    const engine::WebResponse response = Get(server.Url("/settings.json"), 15000);
    EXPECT_TRUE(response.ok) << response.error;
    for (const int sock : silent) ::close(sock);
}

TEST(MakerServerProgram, PrintsItsPortServesAndStopsOnTerminate) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execl(BRICKFALL_MAKER_SERVER, BRICKFALL_MAKER_SERVER, "--port", "0", "--classify", "hit",
                "--events-max-bytes", "4096", nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    // The program's first line is its port, and reading it blocks until the line is out. With the
    // parent's write end closed, a child that exits early ends the loop; the line is then empty,
    // atoi gives 0 and the check below fails instead of the test hanging.
    std::string line;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(out[0]);
    const int port = std::atoi(line.c_str());
    EXPECT_GT(port, 0) << "first line: " << line;
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    // The reply with is_hit at 1 shows that the --classify option reached the server.
    EXPECT_EQ(Get(base + "/watch/cat.php?req=org.brickfall.game&t=1").body, R"({"is_hit":1,"is_teu":0})");
    // No data folder is passed on the command line, so this also shows that the program finds the
    // sample data by itself.
    EXPECT_TRUE(Get(base + "/remote_config/icon/orbits.png").ok);
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A process killed by the signal's default action does not count as exited, so this passes
    // only if the program catches SIGTERM and returns 0 itself.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
