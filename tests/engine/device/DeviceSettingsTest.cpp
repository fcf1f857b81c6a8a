/*
 * Checks what the device settings file turns into: service addresses, display numbers, a share
 * result and a notifications flag. Most tests hold a table that pairs a piece of JSON with the
 * fields it should give. LoadText writes that JSON into a folder of its own and loads it back, so
 * the cases share no state. An unusable value costs just its own field, which falls back to its
 * default, and the rest of the file still counts.
 */
#include "engine/device/DeviceSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::DeviceSettings;

// The folder object ends with this function, so the settings returned must already hold all they
// need from the file.
DeviceSettings LoadText(const std::string& text) {
    testsupport::TempFolder folder;
    testsupport::WriteBytes(folder.Path() / DeviceSettings::kFileName, text);
    return DeviceSettings::Load(folder.Path());
}

TEST(DeviceSettings, ReadsTheServiceAddressesAndLeavesOutAnyThatIsNotAWebLink) {
    const DeviceSettings all =
        LoadText(R"({"services":"http://127.0.0.1:8765/settings.json","collector":"https://example.org/events",)"
                 R"("asset_server":"http://127.0.0.1:8765/","classification":"https://cat.example.org"})");
    EXPECT_EQ(all.servicesUrl, "http://127.0.0.1:8765/settings.json");
    EXPECT_EQ(all.collectorUrl, "https://example.org/events");
    EXPECT_EQ(all.assetServerUrl, "http://127.0.0.1:8765");  // a base address, without its "/"
    EXPECT_EQ(all.classificationUrl, "https://cat.example.org");

    // The value is raw JSON with its own quotes, so a row can also hold a bare number such as 42.
    struct Case {
        std::string value;
        std::string kept;
    };
    const Case cases[] = {
        {R"("file:///etc/passwd")", ""},
        {R"("ftp://host/")", ""},
        {R"("http://")", ""},
        {R"("javascript:x")", ""},
        {"42", ""},
        {R"("http://host:1//")", "http://host:1"},
    };
    for (const Case& c : cases) {
        // One value goes into three members at once, so a single load shows whether they share the
        // same rule.
        const DeviceSettings settings = LoadText(R"({"asset_server":)" + c.value + R"(,"classification":)" + c.value +
                                                 R"(,"services":)" + c.value + "}");
        EXPECT_EQ(settings.assetServerUrl, c.kept) << c.value;
        EXPECT_EQ(settings.classificationUrl, c.kept) << c.value;
        // "services" is the address of a document, not a base that paths are added to, so the
        // trimmed form in kept does not apply to it. It is compared just where the value has to be
        // refused.
        if (c.kept.empty()) {
            EXPECT_EQ(settings.servicesUrl, "") << c.value;
        }
    }
}

TEST(DeviceSettings, OneMakerBaseSetsEveryAddressAndAnAddressGivenOnItsOwnWins) {
    // The members are the inside of a JSON object; the loop adds the braces.
    struct Case {
        std::string members;
        std::string services, collector, assetServer, classification;
    };
    const std::string base = "http://127.0.0.1:8765";
    // A maker base loses its closing "/" before the paths are joined, so the first row gives one
    // slash before "settings.json", not two. An address of its own wins only if it is usable: the
    // "ftp" asset server is refused and the maker's base stays. An unusable maker gives no
    // addresses, but does not stop an asset server that stands beside it.
    const Case cases[] = {
        {R"("maker":"http://127.0.0.1:8765/")", base + "/settings.json", base + "/collect", base, base},
        {R"("maker":"http://127.0.0.1:8765","services":"https://cdn.example/s.json","classification":"https://cat.example/")",
         "https://cdn.example/s.json", base + "/collect", base, "https://cat.example"},
        {R"("maker":"http://127.0.0.1:8765","collector":"")", base + "/settings.json", "", base, base},
        {R"("maker":"http://127.0.0.1:8765","asset_server":"ftp://elsewhere")", base + "/settings.json",
         base + "/collect", base, base},
        {R"("maker":"ftp://127.0.0.1:8765")", "", "", "", ""},
        {R"("maker":8765,"asset_server":"http://a.example")", "", "", "http://a.example", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        const DeviceSettings settings = LoadText("{" + c.members + "}");
        EXPECT_EQ(settings.servicesUrl, c.services);
        EXPECT_EQ(settings.collectorUrl, c.collector);
        EXPECT_EQ(settings.assetServerUrl, c.assetServer);
        EXPECT_EQ(settings.classificationUrl, c.classification);
        EXPECT_FALSE(settings.offline);
    }

    DeviceSettings offline = LoadText(R"({"maker":"https://maker.example"})");
    // Shows there was an address to lose before GoOffline empties it.
    EXPECT_EQ(offline.collectorUrl, "https://maker.example/collect");
    offline.GoOffline();
    EXPECT_TRUE(offline.offline);
    for (const std::string* address :
         {&offline.servicesUrl, &offline.collectorUrl, &offline.assetServerUrl, &offline.classificationUrl}) {
        EXPECT_EQ(*address, "");
    }
}

TEST(DeviceSettings, TheDisplayIsACommonPhoneUnlessTheProfileSaysOtherwiseWithinBounds) {
    // The display is the tail of a JSON object and brings its own leading comma.
    struct Case {
        std::string display;
        float dpi;
        int statusBar, height;
    };
    // The numbers are judged one by one: a "status_bar" of 80 alone keeps 420 dpi and a height of
    // 2340. Zero, negative, huge and non-number values give the default, and are not clamped to
    // the nearest bound.
    const Case cases[] = {
        {"", 420, 63, 2340},  // no "display": the default phone
        {R"(,"display":{"dpi":480,"status_bar":90,"height":2400})", 480, 90, 2400},
        {R"(,"display":{"status_bar":80})", 420, 80, 2340},
        {R"(,"display":{"dpi":0,"status_bar":-5,"height":"tall"})", 420, 63, 2340},
        {R"(,"display":{"dpi":1e9,"status_bar":1e9,"height":0})", 420, 63, 2340},
        {R"(,"display":[1,2,3])", 420, 63, 2340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        // The "packages" member comes first so that the text is valid JSON both with a tail that
        // starts with a comma and with none.
        const DeviceSettings settings = LoadText(R"({"packages":[])" + c.display + "}");
        EXPECT_FLOAT_EQ(settings.display.dpi, c.dpi);
        EXPECT_EQ(settings.display.statusBarHeight, c.statusBar);
        EXPECT_EQ(settings.display.height, c.height);
    }
}

TEST(DeviceSettings, NoFileOrABrokenOneMeansNoServices) {
    testsupport::TempFolder empty;
    // The first has no file in its folder; the second has a file that stops right after a colon.
    // Both must load quietly into empty addresses.
    for (const DeviceSettings& settings : {DeviceSettings::Load(empty.Path()), LoadText("{\"asset_server\":")}) {
        EXPECT_EQ(settings.assetServerUrl, "");
        EXPECT_EQ(settings.classificationUrl, "");
        EXPECT_EQ(settings.servicesUrl, "");
    }
}

// The share result and the notification service: what each value means, and that a value the game
// cannot use is logged and leaves the default.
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
        // Must exist before the load, because the warnings are logged while the file is read.
        engine::LogCapture log;
        const DeviceSettings settings = LoadText(c.json);
        EXPECT_EQ(settings.shareResult, c.shareResult);
        EXPECT_EQ(settings.notifications, c.notifications);
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        } else {
            // A good value is also a quiet one: no logged line may mention the device settings.
            EXPECT_EQ(log.Count("device settings"), 0);
        }
    }
}

}  // namespace
