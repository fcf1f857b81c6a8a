/*
 * Runs the download queue against a local server, with the cache folder redirected to a temporary
 * one. A request becomes a task keyed by the MD5 of its address; tasks are served one at a time
 * from the front as frames are stepped, each after its delay and with its own number of retries.
 * Files end up in the cache and their callbacks get a path, while content callbacks get the text
 * itself. A task that runs out of attempts or brings an unacceptable reply calls nobody. Nothing
 * moves without frames, so each test queues its requests first and then steps until the queue is
 * idle.
 */
#include "ads/AssetDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/WebClient.h"
#include "services/Utils.h"
#include "support/LoopbackServer.h"
#include "support/StepFrames.h"
#include "support/TempFolder.h"

namespace {

using testsupport::LoopbackServer;

class AssetDownloaderTest : public ::testing::Test {
protected:
    // The path is a static shared by the whole process, so the old value is kept and TearDown puts
    // it back; otherwise later tests would write into this test's folder.
    void SetUp() override {
        mSavedDataPath = engine::Application::persistentDataPath;
        engine::Application::persistentDataPath = mFolder.Path().string();
    }
    void TearDown() override { engine::Application::persistentDataPath = mSavedDataPath; }

    // Steps frames until the queue is idle.
    void StepUntilIdle() {
        AssetDownloader* downloader = AssetDownloader::Instance();
        // All three conditions are needed: the list can be empty while a web request is still
        // pending, and a task may be waiting out its delay with no request sent.
        EXPECT_TRUE(testsupport::StepUntil(mScene, [&] {
            return !downloader->isRunning && downloader->taskList.empty() &&
                   engine::WebClient::Of(mScene).Pending() == 0;
        })) << "the queue did not drain";
    }

    // The directory iterator promises no order, so callers compare a single name, an empty list or
    // just the count.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Members are destroyed in reverse order, so the scene goes before the folder that its
    // downloads write to.
    testsupport::TempFolder mFolder;
    engine::Scene mScene;
    std::string mSavedDataPath;
};

TEST_F(AssetDownloaderTest, TwoFileRequestsForOneAddressMakeOneDownloadAndBothCallersGetThePath) {
    // The length is given because the bytes contain a zero, at which a plain literal would end: 8
    // bytes of PNG signature, 1 zero and 13 of text make 22. It also checks that binary data
    // reaches the disk whole.
    const std::string picture("\x89PNG\r\n\x1a\n\0picture bytes", 22);
    LoopbackServer server([&](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, picture, 0}; });
    const std::string url = server.Url("/remote_config/pic/a.png");
    AssetDownloader* downloader = AssetDownloader::Instance();
    engine::LogCapture log;
    std::vector<std::string> first, second;
    downloader->DownloadFile(url, 0, 1, [&](const std::string& path) { first.push_back(path); });
    // The second request differs in delay and retries, yet it only adds its callback to the task
    // already queued.
    downloader->DownloadFile(url, 5, 3, [&](const std::string& path) { second.push_back(path); });
    EXPECT_TRUE(downloader->IsTaskExisted(Velmora::Utils::Md5Sum(url)));
    EXPECT_EQ(downloader->taskList.size(), 1u);
    EXPECT_EQ(log.Count("AssetDownloader Task already existed, url: " + url), 1);
    EXPECT_FALSE(downloader->IsAssetCached(url));
    StepUntilIdle();

    // The cache name is the MD5 of the full address, without the extension of the original.
    const std::string expected = mFolder.Path().string() + "/" + Velmora::Utils::Md5Sum(url);
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(first, std::vector<std::string>{expected});
    EXPECT_EQ(second, std::vector<std::string>{expected});
    EXPECT_EQ(testsupport::ReadBytes(expected), picture);
    EXPECT_EQ(downloader->GetCachedAssetFilePath(url), expected);
    // The task must leave the registry once it is done, or a later request for the address would
    // join a finished task and get no answer.
    EXPECT_FALSE(downloader->IsTaskExisted(Velmora::Utils::Md5Sum(url)));
    EXPECT_FALSE(downloader->isRunning);
    EXPECT_EQ(downloader->currentTask, nullptr);
    // The write went through a temp file that the rename took away.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{Velmora::Utils::Md5Sum(url)});
}

TEST_F(AssetDownloaderTest, ACachedFileIsFoundWithoutAnyDownload) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "fresh", 0}; });
    const std::string url = server.Url("/remote_config/icon/b.png");
    AssetDownloader* downloader = AssetDownloader::Instance();
    EXPECT_EQ(downloader->GetCachedAssetFilePath(url), "");
    // Writing the file by hand stands for an earlier run: the cache is recognised from the disk
    // alone, not from anything held in memory.
    testsupport::WriteBytes(AssetDownloader::CacheFilePath(url), "kept from an earlier run");
    EXPECT_TRUE(downloader->IsAssetCached(url));
    EXPECT_EQ(downloader->GetCachedAssetFilePath(url), mFolder.Path().string() + "/" + Velmora::Utils::Md5Sum(url));
    EXPECT_FALSE(downloader->IsAssetCached(server.Url("/remote_config/icon/other.png")));
    // A few frames, so that a download started by the lookups would have time to reach the server.
    mScene.Step(5, 0.02f);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(AssetDownloaderTest, ContentWithThreeRetriesAgainstADownHostTriesFourTimesAndNeverCallsBack) {
    // Nothing listens at this address, so every attempt fails at the connection and not with a
    // status code.
    const std::string url = LoopbackServer::DeadUrl() + "watch/cat.php?req=x&t=1";
    engine::LogCapture log;
    int calls = 0;
    AssetDownloader::Instance()->DownloadContent(url, 0, 3, [&](const std::string&) { ++calls; });
    StepUntilIdle();
    // The retry count excludes the first attempt: 1 + 3 = 4.
    EXPECT_EQ(log.Count("AssetDownloader attempt failed"), 4);
    EXPECT_EQ(calls, 0);
    // A task given up on is removed as well, so its address can be requested anew.
    EXPECT_TRUE(AssetDownloader::Instance()->taskDict.empty());
}

TEST_F(AssetDownloaderTest, AnErrorStatusIsAFailedAttemptAndIsLogged) {
    int asked = 0;
    LoopbackServer server([&](const LoopbackServer::Request&) {
        ++asked;
        // The first two requests get a 503 and later ones succeed; the tests steer this through
        // the counter.
        return asked <= 2 ? LoopbackServer::Reply{503, "busy", 0} : LoopbackServer::Reply{200, "{\"is_hit\":0}", 0};
    });
    const std::string url = server.Url("/watch/cat.php");
    engine::LogCapture log;
    std::vector<std::string> replies;
    // One retry is not enough for two errors; two are.
    AssetDownloader::Instance()->DownloadContent(url, 0, 1, [&](const std::string& text) { replies.push_back(text); });
    StepUntilIdle();
    // One retry allows two attempts, and both meet a 503, so the caller hears nothing.
    EXPECT_EQ(server.Received().size(), 2u);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(log.Count("Request finished Successfully, but the server sent an error. Status Code: 503-X Message: "
                        "busy, Url: " +
                        url),
              2);

    // Set back to 1, so the next request counts as the second and gets a 503, and the one after it
    // as the third and gets the reply. Those two bring the total received to 4. The address is the
    // same, which works because the failed task was removed.
    asked = 1;
    AssetDownloader::Instance()->DownloadContent(url, 0, 2, [&](const std::string& text) { replies.push_back(text); });
    StepUntilIdle();
    EXPECT_EQ(server.Received().size(), 4u);
    EXPECT_EQ(replies, std::vector<std::string>{"{\"is_hit\":0}"});
}

TEST_F(AssetDownloaderTest, OversizedRepliesAreDroppedAndNothingIsCached) {
    // Content and files have separate limits. Each is exceeded by a single byte, and the last
    // reply is exactly at the content limit, which must still pass.
    LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/conf")
            return LoopbackServer::Reply{200, std::string(AssetDownloader::MAX_CONTENT_BYTES + 1, 'c'), 0};
        if (request.path == "/pic")
            return LoopbackServer::Reply{200, std::string(AssetDownloader::MAX_FILE_BYTES + 1, 'p'), 0};
        return LoopbackServer::Reply{200, std::string(AssetDownloader::MAX_CONTENT_BYTES, 'k'), 0};
    });
    int calls = 0;
    AssetDownloader* downloader = AssetDownloader::Instance();
    downloader->DownloadContent(server.Url("/conf"), 0, 0, [&](const std::string&) { ++calls; });
    downloader->DownloadFile(server.Url("/pic"), 0, 0, [&](const std::string&) { ++calls; });
    std::string atTheCap;
    downloader->DownloadContent(server.Url("/fits"), 0, 0, [&](const std::string& text) { atTheCap = text; });
    StepUntilIdle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(atTheCap.size(), AssetDownloader::MAX_CONTENT_BYTES);
    EXPECT_FALSE(downloader->IsAssetCached(server.Url("/pic")));
    // The refused picture may leave neither a cached file nor a temporary one.
    EXPECT_TRUE(FolderNames().empty());
}

TEST_F(AssetDownloaderTest, AFileCheckKeepsRepliesOfTheWrongKindOutOfTheCache) {
    // The first three begin with the signatures of PNG, JPEG and GIF. "/html" and "/json" are text
    // sent with status 200, so the status alone would let them in. "/short" is the start of a PNG
    // signature cut off after three bytes, which the check must refuse without reading past the
    // end.
    const std::map<std::string, std::string> replies = {
        {"/png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"/jpeg", "\xff\xd8\xff\xe0 rest"},
        {"/gif", "GIF89a rest"},
        {"/html", "<html>503 Service Unavailable</html>"},
        {"/json", "{\"is_hit\":0}"},
        {"/short", "\x89PN"},
    };
    LoopbackServer server([&](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{200, replies.at(request.path), 0};
    });
    AssetDownloader* downloader = AssetDownloader::Instance();
    std::set<std::string> arrived;
    for (const auto& [path, bytes] : replies) {
        // C++17 does not let a lambda capture a structured binding by name, so path is copied into
        // a capture of its own. The callback runs later, inside StepUntilIdle.
        downloader->DownloadFile(
            server.Url(path), 0, 0, [&, path = path](const std::string&) { arrived.insert(path); },
            AssetDownloader::IsPictureBytes);
    }
    StepUntilIdle();
    EXPECT_EQ(arrived, (std::set<std::string>{"/gif", "/jpeg", "/png"}));
    // Cached and called back must agree for each address: a refused reply does neither.
    for (const auto& [path, bytes] : replies) {
        EXPECT_EQ(downloader->IsAssetCached(server.Url(path)), arrived.count(path) == 1) << path;
    }
    EXPECT_EQ(FolderNames().size(), 3u);  // no temp file of a refused reply either
}

TEST_F(AssetDownloaderTest, TasksAreServedInOrderOneAttemptAtATimeEachAfterItsDelay) {
    int pictureAsked = 0;
    LoopbackServer server([&](const LoopbackServer::Request& request) {
        // The counter rises only for "/a", because the path is tested first. Its first request
        // fails and its second succeeds, which is the one retry it was given.
        if (request.path == "/a" && ++pictureAsked == 1) return LoopbackServer::Reply{500, "", 0};
        return LoopbackServer::Reply{200, request.path, 0};
    });
    AssetDownloader* downloader = AssetDownloader::Instance();
    std::vector<std::string> order;
    downloader->DownloadFile(server.Url("/a"), 0.5f, 1, [&](const std::string&) { order.push_back("a"); });
    downloader->DownloadContent(server.Url("/b"), 0, 0, [&](const std::string& text) { order.push_back(text); });
    // The first request makes its task current at once, before any frame is stepped; the delay is
    // waited out by a task already at the front.
    EXPECT_TRUE(downloader->isRunning);
    ASSERT_NE(downloader->currentTask, nullptr);
    EXPECT_EQ(downloader->currentTask->url, server.Url("/a"));
    mScene.Step(20, 0.02f);  // 0.4 s: still waiting
    EXPECT_TRUE(server.Received().empty());
    StepUntilIdle();
    // The failed attempt stays at the front: "b" waits for the retry of "a".
    std::vector<std::string> paths;
    for (const auto& request : server.Received()) paths.push_back(request.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/a", "/a", "/b"}));
    // "a" is a fixed label, since a file callback receives a path on disk; "/b" is the body, in
    // which the server echoes the request path.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "/b"}));
}

TEST_F(AssetDownloaderTest, ACallbackMayAskForItsAddressAgain) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "list", 0}; });
    const std::string url = server.Url("/remote_config/conf/normal.conf");
    AssetDownloader* downloader = AssetDownloader::Instance();
    int second = 0;
    // The inner request is made while the first task is being finished. That task must already be
    // out of the registry by then, or the request would join it as a duplicate and no second
    // download would follow.
    downloader->DownloadContent(url, 0, 0, [&](const std::string&) {
        downloader->DownloadContent(url, 0, 0, [&](const std::string&) { ++second; });
    });
    StepUntilIdle();
    EXPECT_EQ(server.Received().size(), 2u);
    EXPECT_EQ(second, 1);
}

}  // namespace
