// The device's notification service in a scene: what is scheduled is written to the data folder's
// schedule file, what falls due while the game runs is delivered once, and a broken file is kept aside.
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

// Keeps each call's batch apart, so that one delivery of two notifications can be told from two
// deliveries of one.
class Listener : public engine::Component {
public:
    std::vector<std::vector<LocalNotification>> received;
};

// Runs the service on a clock that moves only when a test changes mNow, so due times are exact and
// no test waits. The folder is declared before the scene and therefore outlives it, as members are
// destroyed in reverse order.
class NotificationService : public ::testing::Test {
protected:
    LocalNotifications& Start() { return Start(mScene, mFolder.Path()); }
    // The service of another scene, on another folder, at the same clock.
    LocalNotifications& Start(engine::Scene& scene, const std::filesystem::path& folder) {
        LocalNotifications& service = LocalNotifications::Of(scene);
        LocalNotifications::Options options;
        options.folder = folder;
        // Keeps real notifications off the desktop of whoever runs the tests; what would be shown
        // is logged instead.
        options.desktop = false;
        // Reads mNow through the fixture at each call, so a test moves time on by adding to it,
        // even after the service has started.
        options.clock = [this] { return mNow; };
        service.Configure(std::move(options));
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(service.Initialize());
        return service;
    }
    // Waits for writes still under way before reading; without that the file could still hold an
    // earlier schedule. It is read with Load, so a test sees the entries and not the raw text.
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
    service.ScheduleAfter(3600, 1, "Brickfall", "first", {}, 1);
    service.ScheduleAfter(7200, 2, "Brickfall", "second", {{"image_url", "https://x/p.png"}}, 1);
    // Takes id 1 again, so the "first" entry is replaced and two entries remain, not three. The
    // new one stands in the old one's place, ahead of id 2.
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
    // The scene moves on by five frames but mNow stands still: due times follow the clock given in
    // the options, not the scene's own time.
    mScene.Step(5, 0.02f);
    EXPECT_TRUE(listener->received.empty()) << "nothing is due yet";

    // Lands exactly on the fire time of the first two, so a notification is due at its time and
    // not just after it.
    mNow += 2;
    engine::LogCapture log;
    // Five frames at one clock value: the first delivery must be remembered, or the other frames
    // would bring it again.
    mScene.Step(5, 0.02f);
    ASSERT_EQ(listener->received.size(), 1u) << "delivered once, not once a frame";
    // Both that fell due come in a single call, in the order they were scheduled.
    ASSERT_EQ(listener->received[0].size(), 2u);
    EXPECT_EQ(listener->received[0][0].text, "once");
    EXPECT_EQ(listener->received[0][1].text, "daily");
    EXPECT_TRUE(log.Contains("local notification 24 (not shown on the desktop): Brickfall: once"));

    const schedule::Parsed disk = OnDisk();
    // The one-time entry, id 24, is gone; the daily and the later one remain.
    ASSERT_EQ(disk.entries.size(), 2u);
    EXPECT_EQ(disk.entries[0].id, 1);
    // mNow has already moved by 2 here, so this is the daily one's old fire time plus one period
    // of 86400.
    EXPECT_EQ(disk.entries[0].fireTime, mNow + 86400) << "the daily one moved to the next day";
    EXPECT_EQ(disk.entries[1].id, 72);
}

// Not read, and never written over: its reminders stay in a file beside it, and what this run
// schedules starts a good file again.
TEST_F(NotificationService, AnUnusableScheduleFileIsKeptAsideAndTheGameStartsAGoodOne) {
    // Over the cap by padding only: every reminder in it is good.
    const std::string padded = schedule::Write({{24, "Brickfall", "come back", mNow + 3600, 0, 1, {}}}) +
                               std::string(schedule::kMaxFileBytes, ' ');
    // The problem is the exact text expected in the brackets of the log line.
    struct Case {
        std::string text;
        std::string problem;
    };
    // Each row breaks one rule only. The nested one is about 200,000 bytes, below the cap of
    // 262,144, so it is the depth that rules it out and not the size.
    const Case cases[] = {
        {"{\"notifications\": [tru", "not a JSON object"},
        {padded, "bigger than the 262144 bytes it may hold"},
        {"{\"notifications\": [" + std::string(100'000, '[') + std::string(100'000, ']') + "]}",
         "nested deeper than 64 arrays and objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const testsupport::TempFolder folder;
        const std::filesystem::path file = folder.Path() / schedule::kFileName;
        testsupport::WriteBytes(file, c.text);
        // A scene for each case, declared after the folder so that it ends before the folder does.
        engine::Scene scene;
        // Has to be in place before Start, which is when the file is read and the complaint
        // logged.
        engine::LogCapture log;
        LocalNotifications& service = Start(scene, folder.Path());
        EXPECT_EQ(log.Count("notifications.json is unusable (" + c.problem + "); kept as "), 1);
        EXPECT_TRUE(service.Scheduled().empty());
        // Without the wait, a write still on its way could put the file back after the check
        // below.
        service.WaitForWrites();
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing written over it";
        // Searched by prefix, as the test does not fix what follows "unusable-" in the name.
        const auto aside = testsupport::FilesStartingWith(folder.Path(), "notifications.json.unusable-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testsupport::ReadBytes(aside[0]), c.text) << "kept whole";

        // Moving the bad file aside must not stop later writes: the first new reminder creates the
        // file again under its usual name.
        service.ScheduleAfter(10, 3, "Brickfall", "kept", {}, 1);
        service.WaitForWrites();
        const schedule::Parsed disk = schedule::Load(folder.Path());
        ASSERT_EQ(disk.entries.size(), 1u) << disk.problem;
        EXPECT_EQ(disk.entries[0].text, "kept");
    }
}

// The game never writes a schedule the next start could not read: one that would be over the cap is
// not written, and the file keeps the last good schedule while the running game keeps them all.
TEST_F(NotificationService, AScheduleOverTheCapIsNotWrittenAndTheFileKeepsTheLastGoodOne) {
    LocalNotifications& service = Start();
    engine::LogCapture log;
    // Texts of the most an entry takes, in characters written six bytes each ("\u0001").
    const std::string text(schedule::kMaxTextBytes, '\x01');
    std::vector<LocalNotification> lastGood;
    for (int id = 1; id <= 60; ++id) {
        service.ScheduleAfter(3600, id, "Brickfall", text, {}, 1);
        // Waiting in each round lets a schedule reach the disk before the next one follows, so the
        // file can be compared with the last that fitted.
        service.WaitForWrites();
        // Works out the expected file apart from the service: the list is written to a string
        // here, and the last one within the cap is kept.
        if (schedule::Write(service.Scheduled()).size() <= schedule::kMaxFileBytes) lastGood = service.Scheduled();
    }
    EXPECT_EQ(service.Scheduled().size(), 60u);
    // These two checks guard the test itself. If all 60 fitted, or none did, the comparison with
    // the file would say nothing about the cap.
    ASSERT_LT(lastGood.size(), 60u) << "the schedule outgrew the cap";
    ASSERT_GT(lastGood.size(), 0u);
    const schedule::Parsed disk = OnDisk();
    ASSERT_TRUE(disk.readable) << disk.problem;
    EXPECT_EQ(disk.entries, lastGood);
    // One message, however many rounds went over the cap.
    EXPECT_EQ(log.Count("more than the 262144 it may hold"), 1) << "said once";
}

TEST_F(NotificationService, TheScheduleOfTheLastRunIsReadBackAndWhatCameDueMeanwhileIsNotShown) {
    // Written before Start, which reads it. One entry is still to come, one is past, and one is
    // past but repeats.
    testsupport::WriteBytes(mFolder.Path() / schedule::kFileName,
                            schedule::Write({{24, "Brickfall", "from the last run", mNow + 50, 0, 1, {}},
                                             {72, "Brickfall", "came due while closed", mNow - 50, 0, 1, {}},
                                             {1, "Brickfall", "daily", mNow - 50, 86400, 1, {}}}));
    engine::LogCapture log;
    LocalNotifications& service = Start();
    auto* listener = mScene.CreateGameObject("listener")->AddComponent<Listener>();
    service.OnReceived<Listener>(
        listener, [](Listener& self, const std::vector<LocalNotification>& due) { self.received.push_back(due); });
    mScene.Step(5, 0.02f);
    EXPECT_TRUE(listener->received.empty());
    EXPECT_FALSE(log.Contains("(not shown on the desktop)")) << "nothing is shown";
    // The count of 2 covers the one-time entry and the daily one, though only the first of them is
    // dropped.
    EXPECT_TRUE(log.Contains("local notifications: 2 came due while the game was closed; not shown now that it runs"));
    ASSERT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Scheduled()[0].text, "from the last run");
    // The missed time plus one period: 50 seconds ago becomes 86,350 seconds from now.
    EXPECT_EQ(service.Scheduled()[1].fireTime, mNow - 50 + 86400) << "the daily one waits for its next time";
    // The list as sorted out at the start reaches the file too, with no new scheduling call to
    // cause the write.
    EXPECT_EQ(OnDisk().entries, service.Scheduled());
}

TEST(LocalNotifications, ADeviceWithoutTheServiceFailsToInitialiseAndAFolderlessOneWritesNothing) {
    engine::Scene scene;
    LocalNotifications& service = LocalNotifications::Of(scene);
    LocalNotifications::Options options;
    options.available = false;
    // Passed without a move, since the same options are changed and used again below.
    service.Configure(options);
    EXPECT_FALSE(service.Initialize());
    options.available = true;
    // A service that failed to initialise can be configured again and then succeeds.
    service.Configure(options);
    EXPECT_TRUE(service.Initialize());
    // No folder was set, so the entry lives in memory. No clock was set either, so just the number
    // of entries is compared and not a fire time.
    service.ScheduleAfter(10, 1, "Brickfall", "in memory", {}, 1);
    EXPECT_EQ(service.Scheduled().size(), 1u);
}

}  // namespace
