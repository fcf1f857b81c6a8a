// The settings of this desktop "device": what a phone would know from its system and its services.
// They live in the file "device.json" in the data folder, all optional:
//   {"services": "http://host/settings.json",   the remote-settings address
//    "collector": "http://host/events",         where analytics events are sent; none: kept local
//    "packages": ["com.example.app", ...],      the apps "installed" beside the game
//    "ad_networks": {...},                       how the ad networks behave (engine/sdk/AdNetworkSettings.h)
//    "share_result": "success",                  how a shared link ends: "success", "cancel" or "error"
//    "notifications": true}                      false: the device offers no local notifications
// A missing file means the defaults; a broken one is logged and means the defaults too.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdk/AdNetworkSettings.h"

namespace engine {

struct DeviceSettings {
    static constexpr const char* kFileName = "device.json";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxPackages = 1000;

    std::string servicesUrl;
    std::string collectorUrl;
    std::vector<std::string> installedPackages;
    AdSimulationSettings adNetworks;
    std::string shareResult = "success";
    bool notifications = true;

    static DeviceSettings Load(const std::filesystem::path& dataFolder);
    // The settings of this run (the defaults until the program sets them).
    static const DeviceSettings& Current();
    static void SetCurrent(DeviceSettings settings);
};

}  // namespace engine
