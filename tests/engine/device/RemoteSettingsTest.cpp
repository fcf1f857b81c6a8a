/*
 * Runs the remote settings against a server on this machine and checks which source ends up being
 * served: the server's reply, the cached copy of an earlier one, or the bundled values. Start
 * makes values available at once, and the reply takes effect later, while StepUntilIdle steps the
 * scene. OptionsFor gives the tests the same bundled values and limits, so they differ in address,
 * folder and reply. A cache passes from one scene to the next only through a folder they share.
 */
#include "engine/device/RemoteSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/WebClient.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

using engine::RemoteSettings;
using testsupport::LoopbackServer;

struct Watcher : engine::Component {
    int updates = 0;
};

// The limit is ten seconds of real time, so a request that hangs cannot hang the test run. When it
// is reached the function simply returns, and the checks that follow show the failure. The short
// sleep leaves the server time to answer.
void StepUntilIdle(engine::Scene& scene) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::WebClient::Of(scene).Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        scene.Step(1, 0.02f);
    }
    // One more frame after the last request is done, for work that is left to the next frame; it
    // also runs when nothing was pending.
    scene.Step(1, 0.02f);
}

RemoteSettings::Options OptionsFor(const std::string& url, const testsupport::TempFolder& folder) {
    RemoteSettings::Options options;
    options.url = url;
    options.cacheFolder = folder.Path();
    options.bundled = {{"ad_opts", "banner_on=0"}};
    // Both limits are small so that bad replies are cheap to make: a reply held back 1500 ms is
    // late, and one of 3000 characters is too big.
    options.timeoutMs = 400;
    options.maxReplyBytes = 2000;
    return options;
}

TEST(RemoteSettings, ServesTheServersValuesAndTheCacheOnTheNextStart) {
    testsupport::TempFolder folder;
    LoopbackServer server([](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{200, R"({"ad_opts":"banner_on=1","app_opts":"rate_pop=3"})", 0};
    });
    {
        // The inner block ends this scene before the next one starts, which leaves the second with
        // nothing but the file in the folder.
        engine::Scene scene;
        auto* watcher = scene.CreateGameObject("watcher")->AddComponent<Watcher>();
        RemoteSettings& settings = RemoteSettings::Of(scene);
        // Registered before Start, so the notice for the bundled values is counted as well.
        settings.OnUpdated<Watcher>(watcher, [](Watcher& self) { ++self.updates; });
        settings.Start(OptionsFor(server.Url("/settings"), folder));
        // The bundled values are there at once: nothing waits on the network.
        EXPECT_EQ(settings.GetString("ad_opts"), "banner_on=0");
        // Start does not call watchers itself; the notice for the bundled values comes with a
        // later frame.
        EXPECT_EQ(watcher->updates, 0);
        EXPECT_FALSE(settings.Settled()) << "the start-up waits for the first reply";
        StepUntilIdle(scene);
        EXPECT_TRUE(settings.Settled());
        EXPECT_EQ(settings.source(), RemoteSettings::Source::Server);
        EXPECT_EQ(settings.GetString("ad_opts"), "banner_on=1");
        EXPECT_EQ(settings.GetString("app_opts"), "rate_pop=3");
        EXPECT_EQ(settings.GetString("unknown"), "");
        EXPECT_EQ(watcher->updates, 2);  // the bundled values, then the server's
    }
    engine::Scene offline;
    RemoteSettings& settings = RemoteSettings::Of(offline);
    // The request fails this time, and the values cached in the first run win over the bundled
    // ones.
    settings.Start(OptionsFor(LoopbackServer::DeadUrl(), folder));
    StepUntilIdle(offline);
    EXPECT_EQ(settings.source(), RemoteSettings::Source::Cache);
    EXPECT_EQ(settings.GetString("ad_opts"), "banner_on=1");
    // The bundled set has one value, so a count of two shows that the cached "app_opts" came back
    // too.
    EXPECT_EQ(settings.GetCount(), 2);
}

TEST(RemoteSettings, BadRepliesAreLoggedAndTheBundledValuesStay) {
    // The logged text is the part of the message that tells this failure from the others.
    struct Case {
        LoopbackServer::Reply reply;
        std::string logged;
    };
    const Case cases[] = {
        {{200, R"({"ad_opts":"banner_on=1"})", 1500}, "ignored"},                         // past the time-out
        {{200, "<html>not json</html>", 0}, "not valid JSON"},                            // garbage
        {{200, R"({"ad_opts":")" + std::string(3000, 'x') + R"("})", 0}, "larger than"},  // oversized
        {{200, R"({"ad_opts":1})", 0}, "is not a text"},                                  // wrong shape
        {{200, R"(["ad_opts"])", 0}, "not a JSON object"},
        {{503, "", 0}, "HTTP status 503"},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder folder;
        LoopbackServer server([&c](const LoopbackServer::Request&) { return c.reply; });
        engine::LogCapture log;
        engine::Scene scene;
        RemoteSettings& settings = RemoteSettings::Of(scene);
        settings.Start(OptionsFor(server.Url(), folder));
        StepUntilIdle(scene);
        EXPECT_EQ(settings.source(), RemoteSettings::Source::Bundled) << c.logged;
        EXPECT_TRUE(settings.Settled()) << "a failed first reply ends the start-up wait: " << c.logged;
        EXPECT_EQ(settings.GetString("ad_opts"), "banner_on=0") << c.logged;
        // A refused reply must leave no cache behind, or the next start would serve it.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / RemoteSettings::kCacheFileName)) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

TEST(RemoteSettings, WithNoAddressAndNoCacheTheBundledValuesAreServed) {
    testsupport::TempFolder folder;
    // A cache that cannot be parsed has to count as no cache.
    testsupport::WriteBytes(folder.Path() / RemoteSettings::kCacheFileName, "{torn");
    engine::Scene scene;
    RemoteSettings& settings = RemoteSettings::Of(scene);
    settings.Start(OptionsFor("", folder));
    EXPECT_EQ(settings.source(), RemoteSettings::Source::Bundled);
    EXPECT_EQ(settings.GetString("ad_opts"), "banner_on=0");
    // Checked before any frame is stepped, so a request that had been started would still be
    // counted.
    EXPECT_EQ(engine::WebClient::Of(scene).Pending(), 0u);
}

}  // namespace
