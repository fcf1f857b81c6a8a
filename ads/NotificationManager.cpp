/*
 * Schedules local reminders at the start of the app and reports what becomes of them. Init
 * attaches the handlers, brings the device service up and starts a routine that polls until the ad
 * configuration is ready. That routine reads the options, packs the picture and link addresses
 * into user data and picks one of the two scheduling modes. The click and receive handlers send an
 * analytics event and write to the log.
 */
#include "ads/NotificationManager.h"

#include <ctime>

#include "ads/AdConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/LocalNotifications.h"
#include "services/AnalyticsManager.h"
#include "services/Utils.h"

using engine::Debug;
using Velmora::Utils;

namespace {

constexpr int kBadge = 1;
constexpr int kRepeatId = 1;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

// The value of a part that reads as a whole number (ParserInt's form), else none.
std::optional<int> WholeNumber(const std::string& part) {
    // ParserInt returns its second argument when the text is no number, so a result of 0 is
    // ambiguous. A second call with another fallback settles it: "0" gives 0 both times and counts
    // as a number, while "abc" gives 0 and then 1 and yields none.
    const int value = Utils::ParserInt(part, 0);
    if (value != 0 || Utils::ParserInt(part, 1) == 0) return value;
    return std::nullopt;
}

}  // namespace

engine::LocalNotifications& NotificationManager::Service() { return engine::LocalNotifications::Of(*scene()); }

void NotificationManager::Init() {
    engine::LocalNotifications& service = Service();
    // Both handlers are attached before Initialize, so they are in place for anything the service
    // reports while it starts.
    service.OnClicked<NotificationManager>(
        this, [](NotificationManager& self, const engine::LocalNotification& n) { self.OnNotificationClicked(n); });
    service.OnReceived<NotificationManager>(
        this, [](NotificationManager& self, const std::vector<engine::LocalNotification>& received) {
            self.OnNotificationsReceived(received);
        });
    if (!service.Initialize()) {
        Debug::Log("NotificationManager init failed.");
        return;
    }
    // Clears the count that delivered reminders put on the app's icon through kBadge.
    service.SetBadge(0);
    StartCoroutine(SetNotification());
}

engine::Routine NotificationManager::SetNotification() {
    // The configuration may never come (no settings at all): then this waits for the whole run.
    for (;;) {
        // The instance is fetched again on each pass, because it can go away during the wait; the
        // routine then ends without scheduling.
        AdConfig* config = AdConfig::Instance();
        if (!config) co_return;
        if (config->ready) break;
        co_await engine::WaitForSeconds{0.1f};
    }
    const OptionTable opts = AdConfig::Instance()->GetOpts("notification");
    // One-time reminders are the default when the option is absent. Values other than 0, 1 and 2
    // schedule nothing.
    const int exe = AdConfig::GetOptAsInt(&opts, "exe", 1);
    if (exe == 0) co_return;
    const std::string img = AdConfig::GetOptAsString(&opts, "img", "");
    const std::string open = AdConfig::GetOptAsString(&opts, "open", "");
    const std::string timeSpan = AdConfig::GetOptAsString(&opts, "timespan", "");
    // Stays empty unless a picture or a link is set; the scheduling methods then pass on an empty
    // map.
    std::optional<UserData> userData;
    if (!img.empty()) {
        userData = UserData{{"image_url", img}};
        Debug::Log("SetLocalNotification image url: " + img);
    }
    if (!open.empty()) {
        if (!userData) userData.emplace();
        (*userData)["open_url"] = open;
        Debug::Log("SetLocalNotification open url: " + open);
    }
    if (exe == 2) {
        SetRepeatNotification(timeSpan, userData);
    } else if (exe == 1) {
        SetOneTimeNotification(timeSpan, userData);
    }
    SubscribeTopic(AdConfig::GetOptAsString(&opts, "push_topic", ""));
}

std::string NotificationManager::PickText() const {
    // The random value is used directly as an index, so nofictionText must hold at least one text.
    return nofictionText[static_cast<std::size_t>(Utils::GetRandomInt(static_cast<int>(nofictionText.size())))];
}

void NotificationManager::SetOneTimeNotification(const std::string& timeSpan, const std::optional<UserData>& userData) {
    const std::string hours = timeSpan.empty() ? notificationStr : timeSpan;
    const std::string text = PickText();
    engine::LocalNotifications& service = Service();
    // For "24,x,-5" the first part is scheduled 86400 seconds ahead under id 24, "x" is dropped
    // silently and "-5" is dropped with a warning.
    for (const std::string& part : Utils::SplitStr(hours).value_or(std::vector<std::string>{})) {
        const std::optional<int> hour = WholeNumber(part);
        if (!hour) continue;
        // A reminder in the past would fire at once, at every start: not a reminder.
        if (*hour < 0) {
            Debug::LogWarning("NotificationManager: a notification " + part + " hours after the start is skipped");
            continue;
        }
        // Widened before multiplying: 600000 hours make 2160000000 seconds, more than a 32-bit int
        // holds.
        service.ScheduleAfter(static_cast<std::int64_t>(*hour) * kHour, *hour, engine::Application::productName, text,
                              userData.value_or(UserData{}), kBadge);
    }
}

// An empty timeSpan counts exactly 86400 seconds from now and so keeps the minute of the start;
// the other path lands on a full hour of tomorrow's local date.
std::int64_t NotificationManager::RepeatFirstTime(const std::string& timeSpan, std::int64_t now) {
    if (timeSpan.empty()) return now + kDay;
    // The fallback list holds one empty string because front() needs an element. With "7,20" the 7
    // alone is used.
    const std::vector<std::string> parts = Utils::SplitStr(timeSpan).value_or(std::vector<std::string>{""});
    int hour = Utils::ParserInt(parts.front(), 18);
    if (hour >= 24) hour = 0;
    // Today's date at that hour, then one day on, in local time (mktime settles the month's end and
    // a change of summer time).
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // A start on 31 January at 09:30 with hour 7 makes this day 32, which mktime turns into 1
    // February, 07:00.
    local.tm_mday += 1;
    // Lets mktime work out whether summer time holds on the target day; today's flag could move
    // the result by an hour when the clocks change overnight.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

void NotificationManager::SetRepeatNotification(const std::string& timeSpan, const std::optional<UserData>& userData) {
    const std::string text = PickText();
    engine::LocalNotifications& service = Service();
    if (!timeSpan.empty()) Debug::Log("NotificationManager SetRepeatNotification timespan: " + timeSpan);
    // "Now" comes from the service itself, so the first time is computed on the clock of the
    // service that schedules it.
    service.ScheduleRepeating(RepeatFirstTime(timeSpan, service.Now()), kDay, kRepeatId,
                              engine::Application::productName, text, userData.value_or(UserData{}), kBadge);
}

void NotificationManager::SubscribeTopic(const std::string& /*topic*/) {}

void NotificationManager::OnNotificationClicked(const engine::LocalNotification& notification) {
    AnalyticsManager::Instance()->OnEvent("Notification", "OnNotificationClicked");
    Debug::Log("NotificationManager " + notification.text + " clicked");
}

void NotificationManager::OnNotificationsReceived(const std::vector<engine::LocalNotification>& notifications) {
    Debug::Log("NotificationManager OnNotificationsReceived");
    AnalyticsManager::Instance()->OnEvent("Notification", "OnNotificationsReceived");
    for (const engine::LocalNotification& n : notifications) Debug::Log(n.text + " received/triggered");
}
