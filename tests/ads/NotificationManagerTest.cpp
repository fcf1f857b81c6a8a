// The reminders each start of the app schedules, as the remote "notification" setting says, and what
// the manager does with the notifications the device reports.
#include "ads/NotificationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "ads/AdConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/RemoteSettings.h"
#include "services/AnalyticsManager.h"
#include "support/AnalyticsLogFolder.h"

namespace {

using engine::LocalNotification;
using engine::LocalNotifications;

// The fixed start keeps every expected fire time exact: a reminder 24 hours on is due at kNow +
// 86400.
constexpr std::int64_t kNow = 1'800'000'000;  // 2027-01-15, a Friday

// The device service, the remote settings and the manager are driven through one scene. A test
// sets the start up with StartApp, moves time through mNow and the scene's steps, and reads the
// result from Scheduled().
class Reminders : public ::testing::Test {
protected:
    // A start of the app with these remote settings (none: the settings never come).
    void StartApp(std::optional<engine::RemoteSettings::Values> settings, bool serviceAvailable = true) {
        LocalNotifications::Options options;
        options.available = serviceAvailable;
        options.desktop = false;
        // The clock reads mNow at each call, so a test moves the device's time by changing that
        // member, without configuring the service again.
        options.clock = [this] { return mNow; };
        Service().Configure(std::move(options));
        // A badge other than zero tells the two outcomes apart afterwards: 0 means the manager
        // cleared it, 7 means it was not touched.
        Service().SetBadge(7);
        // With nullopt the remote settings are not started at all, which differs from an empty set
        // of values: those do arrive and simply hold nothing.
        if (settings) {
            engine::RemoteSettings::Options remote;
            remote.bundled = std::move(*settings);
            engine::RemoteSettings::Of(*mScene).Start(std::move(remote));
        }
        AdConfig::Instance()->Init();
        NotificationManager::Instance()->Init();
        mScene->Step(30, 0.02f);  // more than the 0.1 s the manager waits between looks
    }
    LocalNotifications& Service() { return LocalNotifications::Of(*mScene); }
    const std::vector<LocalNotification>& Scheduled() { return Service().Scheduled(); }
    // Ids come in schedule order, so the comparisons in the tests check the order as well as the
    // set.
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& n : Scheduled()) ids.push_back(n.id);
        return ids;
    }

    // The next start of the app: a new scene, nothing kept in memory.
    void NextStart() {
        // The old scene goes before the new one is built. Assigning make_unique directly would
        // construct the second scene while the first is still alive.
        mScene.reset();
        mScene = std::make_unique<engine::Scene>();
    }

    std::unique_ptr<engine::Scene> mScene = std::make_unique<engine::Scene>();
    std::int64_t mNow = kNow;
};

// The settings arrive but hold no "notification" entry, so the built-in plan applies. A reminder's
// id is its distance from the start in hours: id 72 fires at kNow + 72 * 3600, three days on, and
// id 600 after 25 days.
TEST_F(Reminders, WithoutANotificationSettingSixOneTimeRemindersCountFromTheStart) {
    StartApp(engine::RemoteSettings::Values{{"ad_opts", "banner_on=0"}});
    EXPECT_EQ(Ids(), (std::vector<int>{24, 72, 120, 360, 480, 600}));
    const std::vector<std::string>& texts = NotificationManager::Instance()->nofictionText;
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "There is new game mode unlocked, come to play!");
    EXPECT_EQ(texts[4], "Got tired? Now is the time to relax!");
    for (const LocalNotification& n : Scheduled()) {
        SCOPED_TRACE(n.id);
        EXPECT_EQ(n.fireTime, kNow + n.id * 3600);
        EXPECT_EQ(n.text, Scheduled().front().text) << "one text for the batch";
        EXPECT_NE(std::find(texts.begin(), texts.end(), n.text), texts.end());
        EXPECT_EQ(n.title, "Brickfall");
        EXPECT_EQ(n.badge, 1);
        EXPECT_FALSE(n.Repeats());
        EXPECT_TRUE(n.userData.empty());
    }
    EXPECT_EQ(Service().Badge(), 0) << "the badge is cleared";
}

// Of "2,abc,5,-3" the entries 2 and 5 stay. "abc" is no number, while -3 is one but lies before
// the start, and that skip is logged. A bad entry does not end the list: 5 follows "abc" and is
// still scheduled.
TEST_F(Reminders, HoursThatAreNotNumbersAreSkipped) {
    engine::LogCapture log;
    StartApp(engine::RemoteSettings::Values{{"notification", "exe=1;timespan=2,abc,5,-3"}});
    EXPECT_EQ(Ids(), (std::vector<int>{2, 5}));
    EXPECT_EQ(Service().Find(2)->fireTime, kNow + 2 * 3600);
    EXPECT_TRUE(log.Contains("a notification -3 hours after the start is skipped"));
}

TEST_F(Reminders, TheDailyReminderStartsTomorrowAtItsLocalHour) {
    // Just the first entry of the list counts, so "20,7" means 20. Both 24 and 25 lie past the
    // last hour and become hour 0, still of tomorrow and not of the day after. Text that is no
    // number falls back to 18.
    const struct {
        const char* timespan;
        int hour;
    } cases[] = {{"20", 20}, {"20,7", 20}, {"25", 0}, {"24", 0}, {"evening", 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timespan);
        const std::int64_t first = NotificationManager::RepeatFirstTime(c.timespan, kNow);
        const std::time_t nowT = kNow, firstT = first;
        std::tm today{}, at{};
        // Both times are broken down in local time, so the check holds in whatever time zone the
        // test runs.
        localtime_r(&nowT, &today);
        localtime_r(&firstT, &at);
        EXPECT_EQ(at.tm_hour, c.hour);
        EXPECT_EQ(at.tm_min, 0);
        EXPECT_EQ(at.tm_sec, 0);
        // The local day after today (tm_yday wraps only at a year's end, which kNow is far from).
        EXPECT_EQ(at.tm_year, today.tm_year);
        EXPECT_EQ(at.tm_yday, today.tm_yday + 1);
    }
    // An empty timespan does not take the 18 o'clock fallback that "evening" does: it keeps the
    // time of day of the start and adds 24 hours.
    EXPECT_EQ(NotificationManager::RepeatFirstTime("", kNow), kNow + 86400) << "empty: a day from now";
}

// With exe=2 the timespan is an hour of the day rather than a distance from the start, so "20"
// gives id 1 and a repeat of 86400 seconds, not a reminder with id 20.
TEST_F(Reminders, ExeTwoSchedulesOneDailyReminderUnderIdOne) {
    engine::LogCapture log;
    StartApp(engine::RemoteSettings::Values{{"notification", "exe=2;timespan=20"}});
    ASSERT_EQ(Ids(), (std::vector<int>{1}));
    const LocalNotification& daily = Scheduled().front();
    EXPECT_EQ(daily.repeatInterval, 86400);
    // The expected time comes from RepeatFirstTime because it depends on the local time zone; the
    // test before this one checks that function by itself.
    EXPECT_EQ(daily.fireTime, NotificationManager::RepeatFirstTime("20", kNow));
    EXPECT_EQ(daily.title, "Brickfall");
    EXPECT_TRUE(log.Contains("NotificationManager SetRepeatNotification timespan: 20"));
}

TEST_F(Reminders, APictureAloneGivesOnlyTheImageUrlAndALinkAddsTheOpenUrl) {
    engine::LogCapture log;
    StartApp(engine::RemoteSettings::Values{{"notification", "exe=1;img=https://cdn.test/p.png;timespan=1"}});
    ASSERT_EQ(Scheduled().size(), 1u);
    // The whole map is compared, so an "open_url" key with an empty value would fail here too.
    EXPECT_EQ(Scheduled()[0].userData, (std::map<std::string, std::string>{{"image_url", "https://cdn.test/p.png"}}));
    EXPECT_TRUE(log.Contains("SetLocalNotification image url: https://cdn.test/p.png"));
    EXPECT_FALSE(log.Contains("SetLocalNotification open url"));

    // The second setting gets its own start, so the one entry found below can come from that
    // setting alone.
    NextStart();
    StartApp(engine::RemoteSettings::Values{{"notification", "exe=1;open=https://brickfall.example/n;timespan=1"}});
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].userData,
              (std::map<std::string, std::string>{{"open_url", "https://brickfall.example/n"}}));
}

TEST_F(Reminders, ExeZeroOrAnUnknownValueSchedulesNothing) {
    for (const char* setting : {"exe=0;timespan=5", "exe=3;timespan=5"}) {
        SCOPED_TRACE(setting);
        NextStart();
        StartApp(engine::RemoteSettings::Values{{"notification", setting}});
        // Readiness is checked first: an empty schedule would prove nothing while the manager was
        // still waiting for the configuration.
        EXPECT_TRUE(AdConfig::Instance()->ready);
        EXPECT_TRUE(Scheduled().empty());
    }
}

TEST_F(Reminders, TheManagerWaitsForTheConfigurationAsLongAsItTakes) {
    StartApp(std::nullopt);
    mScene->Step(500, 0.02f);  // ten seconds without settings
    EXPECT_TRUE(Scheduled().empty());
    engine::RemoteSettings::Options remote;
    remote.bundled = {{"notification", "exe=1;timespan=3"}};
    engine::RemoteSettings::Of(*mScene).Start(std::move(remote));
    // Ten steps are 0.2 s, enough for another look at the configuration, since looks are 0.1 s
    // apart.
    mScene->Step(10, 0.02f);
    EXPECT_EQ(Ids(), (std::vector<int>{3}));
}

TEST_F(Reminders, AServiceThatCannotStartIsLoggedAndNothingIsScheduled) {
    engine::LogCapture log;
    // The settings are empty but do arrive, so the missing schedule is due to the service and not
    // to a configuration still awaited.
    StartApp(engine::RemoteSettings::Values{}, false);
    EXPECT_TRUE(log.Contains("NotificationManager init failed."));
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(Service().Badge(), 7) << "the badge is left alone";
}

TEST_F(Reminders, RemindersFiringOrClickedWhileTheGameRunsAreLoggedAndCounted) {
    testsupport::AnalyticsLogFolder analytics;
    AnalyticsManager::Instance()->Init();
    StartApp(engine::RemoteSettings::Values{{"notification", "exe=1;timespan=1"}});
    // The text is copied because the entry leaves the schedule once it has fired.
    const std::string text = Scheduled().at(0).text;
    // The capture starts after the scheduling, so the count below covers just the delivery.
    engine::LogCapture log;
    // The reminder is due at exactly kNow + 3600, so this also shows that a fire time equal to the
    // present counts as due.
    mNow += 3600;
    mScene->Step(2, 0.02f);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_TRUE(log.Contains("NotificationManager OnNotificationsReceived"));
    EXPECT_EQ(log.Count(text + " received/triggered"), 1);
    EXPECT_EQ(analytics.Events(), (std::vector<std::string>{"Notification=OnNotificationsReceived"}));

    // The player clicks it on the desktop.
    Service().Clicked({24, "Brickfall", text, mNow, 0, 1, {}});
    // The schedule is empty by now and the clicked id 24 was not part of it: the click is handled
    // from the notification passed in, without a lookup.
    EXPECT_TRUE(log.Contains("NotificationManager " + text + " clicked"));
    EXPECT_EQ(analytics.Events(),
              (std::vector<std::string>{"Notification=OnNotificationsReceived", "Notification=OnNotificationClicked"}));
}

}  // namespace
