// The device's notification service in a scene: what is scheduled is written to the data folder's
// schedule file, what falls due while the game runs is delivered once, and a broken file is replaced.
#include "engine/device/LocalNotifications.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/NotificationSchedule.h"
#include "support/TempFolder.h"

namespace {

namespace schedule = engine::NotificationSchedule;
using engine::LocalNotification;
using engine::LocalNotifications;

// Collects what is delivered: one outer entry for each call, holding the notifications that came
// in it. This lets a test tell one call with two notifications from two calls.
class Listener : public engine::Component {
public:
    std::vector<std::vector<LocalNotification>> received;
};

class NotificationService : public ::testing::Test {
protected:
    // Configures the scene's service and then initialises it. A test that needs an existing
    // schedule file must write it before calling this. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    LocalNotifications& Start() {
        LocalNotifications& service = LocalNotifications::Of(mScene);
        LocalNotifications::Options options;
        options.folder = mFolder.Path();
        options.desktop = false;
        // The clock reads mNow on each call, so a test moves time by changing that member and
        // never has to wait. The lambda holds this, so the fixture must outlive the service's use
        // of it.
        options.clock = [this] { return mNow; };
        service.Configure(std::move(options));
        EXPECT_TRUE(service.Initialize());
        return service;
    }
    // Waits for outstanding writes first, as the file could otherwise still hold an earlier
    // schedule.
    schedule::Parsed OnDisk() {
        LocalNotifications::Of(mScene).WaitForWrites();
        return schedule::Load(mFolder.Path());
    }

    testsupport::TempFolder mFolder;
    engine::Scene mScene;
    std::int64_t mNow = 1'800'000'000;
};

TEST_F(NotificationService, ScheduledNotificationsAreWrittenAndTheSameIdReplacesTheEarlierOne) {
    LocalNotifications& service = Start();
    // The first argument is a delay in seconds from now, whereas ScheduleRepeating below takes the
    // absolute time of its first firing, followed by the interval.
    service.ScheduleAfter(3600, 1, "Brickfall", "first", {}, 1);
    service.ScheduleAfter(7200, 2, "Brickfall", "second", {{"image_url", "https://x/p.png"}}, 1);
    // Id 1 is already in use, so this takes over that entry, including its place at the front: two
    // entries remain, not three.
    service.ScheduleRepeating(mNow + 100, 86400, 1, "Brickfall", "daily", {}, 1);
    const schedule::Parsed disk = OnDisk();
    ASSERT_TRUE(disk.readable) << disk.problem;
    ASSERT_EQ(disk.entries.size(), 2u);
    EXPECT_EQ(disk.entries, service.Scheduled());
    EXPECT_EQ(disk.entries[0], (LocalNotification{1, "Brickfall", "daily", mNow + 100, 86400, 1, {}}));
    EXPECT_EQ(disk.entries[1].fireTime, mNow + 7200);
    EXPECT_EQ(disk.entries[1].userData.at("image_url"), "https://x/p.png");
}

TEST_F(NotificationService, WhatFallsDueWhileTheGameRunsIsDeliveredOnceAndLeavesTheFile) {
    LocalNotifications& service = Start();
    auto* listener = mScene.CreateGameObject("listener")->AddComponent<Listener>();
    service.OnReceived<Listener>(
        listener, [](Listener& self, const std::vector<LocalNotification>& due) { self.received.push_back(due); });
    service.ScheduleAfter(2, 24, "Brickfall", "once", {}, 1);
    service.ScheduleRepeating(mNow + 2, 86400, 1, "Brickfall", "daily", {}, 1);
    service.ScheduleAfter(60, 72, "Brickfall", "later", {}, 1);
    // Five frames of 0.02 s pass but mNow stands still. What falls due is decided by the clock,
    // not by the frames stepped.
    mScene.Step(5, 0.02f);
    EXPECT_TRUE(listener->received.empty()) << "nothing is due yet";

    // Both entries are now due to the exact second, which already counts as due.
    mNow += 2;
    engine::LogCapture log;
    mScene.Step(5, 0.02f);
    ASSERT_EQ(listener->received.size(), 1u) << "delivered once, not once a frame";
    ASSERT_EQ(listener->received[0].size(), 2u);
    EXPECT_EQ(listener->received[0][0].text, "once");
    EXPECT_EQ(listener->received[0][1].text, "daily");
    EXPECT_TRUE(log.Contains("local notification 24 (not shown on the desktop): Brickfall: once"));

    const schedule::Parsed disk = OnDisk();
    ASSERT_EQ(disk.entries.size(), 2u);
    // The one-time entry 24 is gone. The other two keep the order in which they were scheduled,
    // although the daily one now fires later than 72.
    EXPECT_EQ(disk.entries[0].id, 1);
    EXPECT_EQ(disk.entries[0].fireTime, mNow + 86400) << "the daily one moved to the next day";
    EXPECT_EQ(disk.entries[1].id, 72);
}

TEST_F(NotificationService, ABrokenScheduleFileIsLoggedAndReplacedAndTheGameGoesOn) {
    // Written before Start, because the service reads its file while starting. The text breaks off
    // inside the array, so it is not valid JSON.
    testsupport::WriteBytes(mFolder.Path() / schedule::kFileName, "{\"notifications\": [tru");
    engine::LogCapture log;
    LocalNotifications& service = Start();
    EXPECT_TRUE(
        log.Contains("notifications.json is unusable (not a JSON object); it is replaced by an empty schedule"));
    EXPECT_TRUE(service.Scheduled().empty());
    // Nothing has been scheduled yet, so the good file found here was written by the start itself.
    schedule::Parsed disk = OnDisk();
    EXPECT_TRUE(disk.readable) << "replaced by a good, empty schedule";
    EXPECT_TRUE(disk.entries.empty());

    service.ScheduleAfter(10, 3, "Brickfall", "kept", {}, 1);
    disk = OnDisk();
    ASSERT_EQ(disk.entries.size(), 1u);
    EXPECT_EQ(disk.entries[0].text, "kept");
}

TEST_F(NotificationService, TheScheduleOfTheLastRunIsReadBackAndWhatCameDueMeanwhileIsNotShown) {
    // One entry lies 50 seconds ahead, and two were missed by 50 seconds: a one-time entry, which
    // is to be dropped, and a daily one, which is to move on.
    testsupport::WriteBytes(mFolder.Path() / schedule::kFileName,
                            schedule::Write({{24, "Brickfall", "from the last run", mNow + 50, 0, 1, {}},
                                             {72, "Brickfall", "came due while closed", mNow - 50, 0, 1, {}},
                                             {1, "Brickfall", "daily", mNow - 50, 86400, 1, {}}}));
    engine::LogCapture log;
    LocalNotifications& service = Start();
    auto* listener = mScene.CreateGameObject("listener")->AddComponent<Listener>();
    service.OnReceived<Listener>(
        listener, [](Listener& self, const std::vector<LocalNotification>& due) { self.received.push_back(due); });
    // These frames give the missed entries their chance to be delivered as if they had just come
    // due, which must not happen.
    mScene.Step(5, 0.02f);
    EXPECT_TRUE(listener->received.empty());
    EXPECT_FALSE(log.Contains("(not shown on the desktop)")) << "nothing is shown";
    EXPECT_TRUE(log.Contains("local notifications: 2 came due while the game was closed; not shown now that it runs"));
    // Entry 72 is dropped, so 24 and the daily one remain.
    ASSERT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Scheduled()[0].text, "from the last run");
    EXPECT_EQ(service.Scheduled()[1].fireTime, mNow - 50 + 86400) << "the daily one waits for its next time";
    EXPECT_EQ(OnDisk().entries, service.Scheduled());
}

TEST(LocalNotifications, ADeviceWithoutTheServiceFailsToInitialiseAndAFolderlessOneWritesNothing) {
    engine::Scene scene;
    LocalNotifications& service = LocalNotifications::Of(scene);
    LocalNotifications::Options options;
    options.available = false;
    // The options name no folder, and that holds for the second Configure as well, so what is
    // scheduled later exists in memory only.
    service.Configure(options);
    EXPECT_FALSE(service.Initialize());
    options.available = true;
    // A refused start is not final: configured again as available, the same service initialises.
    service.Configure(options);
    EXPECT_TRUE(service.Initialize());
    service.ScheduleAfter(10, 1, "Brickfall", "in memory", {}, 1);
    EXPECT_EQ(service.Scheduled().size(), 1u);
}

}  // namespace
