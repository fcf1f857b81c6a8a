// The settings of this desktop "device": what a phone would know from its system and its services.
// They live in the file "device.json" in the data folder, all optional:
//   {"maker": "http://host:8765",               the maker's servers at one base: each address below
//                                               that is not given is this base with its path
//    "services": "http://host/settings.json",   the remote-settings address (maker + "/settings.json")
//    "collector": "http://host/events",         where analytics events are sent (maker + "/collect");
//                                               none: kept local
//    "asset_server": "http://host:8765",        the maker's asset server (campaign list, icons,
//                                               pictures; maker); none: those are never asked for
//    "classification": "http://host:8765",      the maker's classification service (maker); none: never
//                                               asked
//    "packages": ["com.example.app", ...],      the apps "installed" beside the game
//    "display": {"dpi": 420, "status_bar": 63, "height": 2340},
//                                               the phone's display: density, status-bar height and
//                                               screen height in pixels (a common 1080 x 2340 phone
//                                               by default; a status bar more than 10 px above the
//                                               standard 24 dp one means a cutout)
//    "ad_networks": {...},                       how the ad networks behave (engine/sdk/AdNetworkSettings.h)
//    "share_result": "success",                  how a shared link ends: "success", "cancel" or "error"
//    "notifications": true}                      false: the device offers no local notifications
// Every address must be an http:// or https:// link; any other is logged and left out. The two base
// addresses are kept without a trailing "/", so a path is appended to them as it is.
// A missing file means the defaults; a broken one is logged and means the defaults too.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdk/AdNetworkSettings.h"

namespace engine {

// The display a phone would report; out-of-range values fall back to these defaults with a log line.
struct DisplayProfile {
    static constexpr float kMaxDpi = 1000;
    static constexpr int kMaxPixels = 20000;
    float dpi = 420;
    int statusBarHeight = 63;
    int height = 2340;
};

struct DeviceSettings {
    static constexpr const char* kFileName = "device.json";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxPackages = 1000;

    std::string servicesUrl;
    std::string collectorUrl;
    std::string assetServerUrl;
    std::string classificationUrl;
    std::vector<std::string> installedPackages;
    DisplayProfile display;
    AdSimulationSettings adNetworks;
    std::string shareResult = "success";
    bool notifications = true;
    bool offline = false;  // set by GoOffline(), never by the file

    // Whether text is an address the game may ask: an http:// or https:// link.
    static bool IsWebAddress(const std::string& text);

    // Every maker address from one base (an http:// or https:// link; a trailing "/" is dropped): the
    // remote settings at base + "/settings.json", the collector at base + "/collect", the asset
    // server and the classification service at base itself.
    void UseMaker(std::string base);
    // No address at all, and no server is asked in this run, whatever the remote settings name.
    void GoOffline();

    static DeviceSettings Load(const std::filesystem::path& dataFolder);
    // The settings of this run (the defaults until the program sets them).
    static const DeviceSettings& Current();
    static void SetCurrent(DeviceSettings settings);
};

}  // namespace engine
