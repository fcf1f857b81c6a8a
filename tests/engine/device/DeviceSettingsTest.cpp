// The device settings of the share result and the notification service: what each value means, and
// that a value the game cannot use is logged and leaves the default.
#include "engine/device/DeviceSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

TEST(DeviceSettings, ShareResultAndNotificationsKeepTheirDefaultsUnlessGivenWell) {
    const struct {
        const char* json;
        const char* shareResult;
        bool notifications;
        const char* warning;  // "" for none
    } cases[] = {
        {"{}", "success", true, ""},
        {R"({"share_result": "cancel", "notifications": false})", "cancel", false, ""},
        {R"({"share_result": "error"})", "error", true, ""},
        {R"({"share_result": "maybe"})", "success", true,
         "\"share_result\" is \"maybe\", not success, cancel or error"},
        {R"({"share_result": 1})", "success", true, "\"share_result\" is not a text"},
        {R"({"notifications": "no"})", "success", true, "\"notifications\" is not true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        testsupport::TempFolder folder;
        testsupport::WriteBytes(folder.Path() / engine::DeviceSettings::kFileName, c.json);
        engine::LogCapture log;
        const engine::DeviceSettings settings = engine::DeviceSettings::Load(folder.Path());
        EXPECT_EQ(settings.shareResult, c.shareResult);
        EXPECT_EQ(settings.notifications, c.notifications);
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        } else {
            EXPECT_EQ(log.Count("device settings"), 0);
        }
    }
}

}  // namespace
