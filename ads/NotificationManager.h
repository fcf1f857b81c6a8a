// The reminders that bring a player back: at each start of the app, either a batch of one-time
// notifications some hours after the start or one daily repeating notification, as the remote
// setting "notification" says ("exe" 0: none, 1: one-time, 2: daily; "timespan", "img", "open").
// The one-time batch uses the hours as ids, so each start replaces the last start's batch; the daily
// one always has id 1. Nothing is cancelled otherwise. It reads the options through the ad
// configuration, so it lives in the ad layer, and it waits for that configuration as long as it takes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "engine/device/LocalNotification.h"
#include "engine/routine/Routine.h"

namespace engine {
class LocalNotifications;
}

class NotificationManager : public Singleton<NotificationManager> {
public:
    using UserData = std::map<std::string, std::string>;

    std::vector<std::string> nofictionText = {
        "There is new game mode unlocked, come to play!",
        "I miss you so much. Please come back.",
        "Time to restart your daily challenge, good luck!",
        "Daily spin is ready! Good luck!",
        "Got tired? Now is the time to relax!",
    };
    // Hours after the start: 1, 3, 5, 15, 20 and 25 days.
    std::string notificationStr = "24,72,120,360,480,600";

    // Once per start of the app.
    void Init();

    // Schedules one notification per hour value of timeSpan (`notificationStr` when empty), each
    // under the id of its hour; values that are not numbers are skipped. One text for the batch.
    void SetOneTimeNotification(const std::string& timeSpan, const std::optional<UserData>& userData);
    // One notification every day from tomorrow at the hour of timeSpan's first value (18 when it is
    // not a number, 0 for 24 and above), or from a day after now when timeSpan is empty; id 1.
    void SetRepeatNotification(const std::string& timeSpan, const std::optional<UserData>& userData);
    void SubscribeTopic(const std::string& topic);

    // The first time of the daily notification (UTC seconds) for a start at `now`.
    static std::int64_t RepeatFirstTime(const std::string& timeSpan, std::int64_t now);

private:
    engine::Routine SetNotification();
    void OnNotificationClicked(const engine::LocalNotification& notification);
    void OnNotificationsReceived(const std::vector<engine::LocalNotification>& notifications);
    engine::LocalNotifications& Service();
    std::string PickText() const;
};
