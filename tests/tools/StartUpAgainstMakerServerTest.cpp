// The services start-up against the local maker server: its classification replies decide whether
// the ad facade starts and what is stored, and a spoiled server leaves the install flagged with
// nothing stored.
#include <gtest/gtest.h>

#include "ads/AdLogicManager.h"
#include "ads/AdSdk.h"
#include "ads/AssetDownloader.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceSettings.h"
#include "engine/store/PlayerPrefs.h"
#include "support/StepFrames.h"
#include "support/TempStore.h"
#include "tools/maker_server/MakerServer.h"

namespace {

using maker::Behaviour;
using maker::Classification;

// Each case runs the whole start-up against its own server and store, then checks three outcomes
// together: how often the server was asked, whether the ads started, and what was kept.
TEST(StartUpAgainstMakerServer, TheServersAnswerIsStoredAndASpoiledServerLeavesTheInstallFlagged) {
    struct Case {
        Classification classification;
        Behaviour behaviour;
        bool ads;
        const char* stored;
        std::size_t requests;
    };
    // A Garbage reply is taken as an answer and not asked for again, while a Huge one is retried
    // just as a Down server is, hence 1 request against 4.
    const Case cases[] = {
        {Classification::Teu, Behaviour::Normal, true, "2", 1},
        {Classification::FromData, Behaviour::Normal, true, "3", 1},
        {Classification::Hit, Behaviour::Normal, false, "1", 1},
        {Classification::Clean, Behaviour::Down, false, "", 4},  // the first try and three retries
        {Classification::Clean, Behaviour::Garbage, false, "", 1},
        {Classification::Clean, Behaviour::Huge, false, "", 4},
    };
    const engine::DeviceSettings saved = engine::DeviceSettings::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.classification) * 10 + static_cast<int>(c.behaviour));
        maker::MakerServerOptions options;
        options.dataFolder = BRICKFALL_MAKER_DATA;
        options.classification = c.classification;
        options.behaviour = c.behaviour;
        maker::MakerServer server(options);
        ASSERT_TRUE(server.Start());
        // Starting from the saved settings changes nothing but the address, and it has to be in
        // place before Init so that the request reaches this case's server.
        engine::DeviceSettings device = saved;
        device.classificationUrl = server.Url();
        engine::DeviceSettings::SetCurrent(device);

        TempStore store;
        // Declared after the store and the server, so it is destroyed before either of them.
        engine::Scene scene;
        AdLogicManager::Instance()->Init(nullptr);
        scene.Step(2, 0.02f);  // the classification is asked on the second frame
        // An idle queue with no tasks left means the retries are over too, which makes the request
        // count below final.
        const bool settled = testsupport::StepUntil(scene, [] {
            const AssetDownloader* queue = AssetDownloader::Instance();
            return queue && !queue->isRunning && queue->taskList.empty();
        });
        ASSERT_TRUE(settled);
        scene.Step(2, 0.02f);
        EXPECT_EQ(server.CountReceived("/watch/cat.php?req=org.brickfall.game&t="), c.requests);
        EXPECT_EQ(AdSdk::Instance()->isInited, c.ads);
        EXPECT_EQ(engine::PlayerPrefs::GetString("UserType"), c.stored);
    }
    engine::DeviceSettings::SetCurrent(saved);
}

}  // namespace
