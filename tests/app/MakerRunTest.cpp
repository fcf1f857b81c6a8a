// Whole headless games against the local maker server: one base address reaches every service of the
// maker, the remote settings of the first reply configure the run they arrive in, and an offline run
// asks nothing, whatever the device settings name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"
#include "engine/sdk/AnalyticsLog.h"
#include "support/TempFolder.h"
#include "tools/maker_server/MakerServer.h"

namespace apptest {
namespace {

using brickfall::CommandLine;

// A self-played headless game of `frames` frames on the data folder.
int Play(const testsupport::TempFolder& data, std::vector<std::string> args, int frames) {
    args.insert(args.end(), {"--headless", "--autoplay", "--seed", "7", "--frames", std::to_string(frames),
                             "--data-dir", data.Path().string()});
    const CommandLine cl = CommandLine::Parse(args);
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    return brickfall::RunGame(cl);
}

// Analytics lines of the run that name the event.
int Events(const testsupport::TempFolder& data, const std::string& event) {
    const std::string log = testsupport::ReadBytes(data.Path() / "analytics.log");
    int count = 0;
    for (std::size_t at = log.find("\"" + event + "\""); at != std::string::npos; at = log.find(event, at + 1)) {
        ++count;
    }
    return count;
}

// The maker server on a data folder, every reply slowMs late; none when it cannot listen.
std::unique_ptr<maker::MakerServer> StartedServer(const std::filesystem::path& folder, int slowMs = 0) {
    maker::MakerServerOptions options;
    options.dataFolder = folder;
    if (slowMs > 0) {
        options.behaviour = maker::Behaviour::Slow;
        options.slowMs = slowMs;
    }
    auto server = std::make_unique<maker::MakerServer>(options);
    return server->Start() ? std::move(server) : nullptr;
}

TEST(MakerRun, OneBaseAddressReachesEveryServiceOfTheMakerAndTheGameShowsAds) {
    const auto started = StartedServer(BRICKFALL_MAKER_DATA);
    ASSERT_TRUE(started);
    maker::MakerServer& server = *started;
    testsupport::TempFolder data;
    engine::LogCapture log;
    ASSERT_EQ(Play(data, {"--maker", server.Url()}, 8000), 0);
    EXPECT_EQ(server.CountReceived("/settings.json"), 1u);
    EXPECT_EQ(server.CountReceived("/watch/cat.php?req=org.brickfall.game&t="), 1u);
    EXPECT_EQ(server.CountReceived("/remote_config/conf/normal.conf"), 1u);
    EXPECT_GE(server.CountReceived("/remote_config/icon/"), 3u);
    EXPECT_GE(server.CountReceived("/remote_config/pic/"), 3u);
    EXPECT_TRUE(log.Contains("remote settings: 15 values from the server"));
    EXPECT_GT(log.Count("AdSdk Refresh banner!"), 0);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "campaign-list.json"));
    // A run shorter than a batch's wait (a fast machine) leaves its few events in the outbox for the
    // next start; that start's log, at the maker's collector address, sends them.
    engine::DeviceSettings device;
    device.UseMaker(server.Url());
    engine::sdk::AnalyticsLogOptions next;
    next.folder = data.Path();
    next.collectorUrl = device.collectorUrl;
    next.batchDelay = std::chrono::milliseconds(0);
    engine::sdk::AnalyticsLog::Open(next);
    for (int wait = 0; wait < 1000 && engine::sdk::AnalyticsLog::Unsent() > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    engine::sdk::AnalyticsLog::Close();
    EXPECT_GE(server.CountReceived("/collect"), 1u);
    EXPECT_TRUE(testsupport::ReadBytes(data.Path() / "analytics-outbox.jsonl").empty()) << "the collector took them";
}

TEST(MakerRun, AServerThatTurnsEveryFormatOffWithinTheStartUpWaitShowsNoAdInTheFirstRun) {
    testsupport::TempFolder served;
    std::filesystem::copy(BRICKFALL_MAKER_DATA, served.Path(), std::filesystem::copy_options::recursive);
    // The sample settings with every format off.
    nlohmann::json settings = nlohmann::json::parse(testsupport::ReadBytes(served.Path() / "settings.json"));
    settings["ad_opts"] = "banner_on=0;full_on=0;rewardedvideo_on=0;rect_on=0";
    testsupport::WriteBytes(served.Path() / "settings.json", settings.dump());
    const auto started = StartedServer(served.Path(), 400);
    ASSERT_TRUE(started);
    maker::MakerServer& server = *started;
    testsupport::TempFolder data;
    engine::LogCapture log;
    ASSERT_EQ(Play(data, {"--maker", server.Url()}, 20000), 0);
    EXPECT_TRUE(log.Contains("Init AdSdk")) << "the install is allowed ads: the facade runs";
    EXPECT_TRUE(log.Contains("ad_opts count: 4"));
    EXPECT_EQ(log.Count("AdSdk Refresh banner!"), 0);
    EXPECT_EQ(Events(data, "ShowInterstitial"), 0);
    EXPECT_EQ(Events(data, "ShowRewardedVideo"), 0);
}

TEST(MakerRun, TheDeviceSettingsMakerBaseServesAndOfflineAsksNothing) {
    const auto started = StartedServer(BRICKFALL_MAKER_DATA);
    ASSERT_TRUE(started);
    maker::MakerServer& server = *started;
    testsupport::TempFolder data;
    testsupport::WriteBytes(data.Path() / "device.json", R"({"maker": ")" + server.Url() + R"("})");
    ASSERT_EQ(Play(data, {"--offline"}, 600), 0);
    EXPECT_TRUE(server.Received().empty());
    ASSERT_EQ(Play(data, {}, 600), 0);
    EXPECT_EQ(server.CountReceived("/settings.json"), 1u);
    EXPECT_EQ(server.CountReceived("/watch/cat.php"), 1u);
}

}  // namespace
}  // namespace apptest
