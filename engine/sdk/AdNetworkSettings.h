// How the ad networks of this desktop device behave: per network and per format, the share of loads
// that fill, the time a load takes, the error texts a failed load reports (in turn), how long a
// full-screen ad runs before it may be closed with its reward, and the seed of the network's draws,
// so a run replays exactly. Read from "ad_networks" in device.json, for example
//   "ad_networks": {"admob": {"seed": 7, "video": {"fill": 0.5, "latency": 2, "failures": ["No fill"]}}}
// Networks: "admob", "fb", "u3d"; formats: "banner", "full", "video", "rect". A value that is not a
// number or is out of range keeps its default, with one log line.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class AdFormat { Banner = 0, Interstitial = 1, RewardedVideo = 2, Rectangle = 3 };
// "banner", "full", "video", "rect".
const char* AdFormatKey(AdFormat format);

struct AdFormatSettings {
    float fillRate = 1.0f;     // 0 to 1
    float loadSeconds = 0.5f;  // 0 to 60
    float showSeconds = 5.0f;  // 1 to 120: the countdown of a full-screen ad
    std::vector<std::string> failures{"No fill"};
};

struct AdNetworkSettings {
    std::uint32_t seed = 1;
    std::array<AdFormatSettings, 4> formats{};

    const AdFormatSettings& Of(AdFormat format) const { return formats[static_cast<int>(format)]; }
    AdFormatSettings& Of(AdFormat format) { return formats[static_cast<int>(format)]; }
};

struct AdSimulationSettings {
    std::map<std::string, AdNetworkSettings> networks;

    // The settings of one network (the defaults when none were given).
    const AdNetworkSettings& For(const std::string& network) const;
    static AdSimulationSettings Parse(const nlohmann::json& json);
};

}  // namespace engine
