/*
 * Turns the ad settings JSON into AdNetworkSettings per network, tolerating bad input: a wrong
 * value is logged and its default kept, while the rest is still read. Parse walks the networks,
 * ReadFormat the formats inside each, and ReadNumber checks single values against their range. For
 * later answers lookups, giving defaults to networks the JSON did not set.
 */
#include "engine/sdk/AdNetworkSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFailures = 16;

void ReadNumber(const nlohmann::json& object, const char* key, float low, float high, float& value,
                const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return;
    // Both limits are allowed. A fill of 1 is taken, while 1.2 or the text "1" is refused and
    // value stays as it was.
    if (!it->is_number() || it->get<double>() < low || it->get<double>() > high) {
        Debug::LogWarning("ad networks: " + where + "." + key + " must be a number from " + std::to_string(low) +
                          " to " + std::to_string(high) + "; default kept");
        return;
    }
    value = it->get<float>();
}

void ReadFormat(const nlohmann::json& object, AdFormatSettings& format, const std::string& where) {
    if (!object.is_object()) {
        Debug::LogWarning("ad networks: " + where + " is not an object; defaults kept");
        return;
    }
    ReadNumber(object, "fill", 0, 1, format.fillRate, where);
    ReadNumber(object, "latency", 0, 60, format.loadSeconds, where);
    ReadNumber(object, "duration", 1, 120, format.showSeconds, where);
    auto it = object.find("failures");
    if (it == object.end()) return;
    std::vector<std::string> failures;
    if (it->is_array() && !it->empty() && it->size() <= kMaxFailures) {
        for (const auto& text : *it) {
            if (text.is_string()) failures.push_back(text.get<std::string>());
        }
    }
    // The list is taken whole or not at all: of three entries with one number among them only two
    // texts are collected, and 2 differs from 3. A non-array, an empty array or more than 16
    // entries leaves failures empty and ends here too.
    if (failures.empty() || failures.size() != it->size()) {
        Debug::LogWarning("ad networks: " + where + ".failures must be 1 to 16 texts; default kept");
        return;
    }
    format.failures = std::move(failures);
}

}  // namespace

// These strings are the keys Parse looks up in the JSON, so changing one makes existing settings
// for that format go unread.
const char* AdFormatKey(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "full";
        case AdFormat::RewardedVideo:
            return "video";
        case AdFormat::Rectangle:
            return "rect";
    }
    return "banner";
}

const AdNetworkSettings& AdSimulationSettings::For(const std::string& network) const {
    // Static, so the reference returned for an unknown network stays valid after the call.
    static const AdNetworkSettings defaults;
    auto it = networks.find(network);
    return it == networks.end() ? defaults : it->second;
}

AdSimulationSettings AdSimulationSettings::Parse(const nlohmann::json& json) {
    AdSimulationSettings settings;
    if (!json.is_object()) {
        Debug::LogWarning("ad networks: \"ad_networks\" is not an object; defaults used");
        return settings;
    }
    for (const auto& [name, object] : json.items()) {
        if (name != "admob" && name != "fb" && name != "u3d") {
            Debug::LogWarning("ad networks: unknown network '" + name + "' ignored");
            continue;
        }
        if (!object.is_object()) {
            Debug::LogWarning("ad networks: " + name + " is not an object; defaults kept");
            continue;
        }
        // Creates the entry with default values, so any key the JSON leaves out keeps its default.
        AdNetworkSettings& network = settings.networks[name];
        if (auto seed = object.find("seed"); seed != object.end()) {
            // Negative and fractional numbers fail the unsigned test. The range is checked in 64
            // bits before narrowing, so 4294967296 is refused instead of wrapping to 0.
            if (seed->is_number_unsigned() && seed->get<std::uint64_t>() <= 0xffffffffull) {
                network.seed = seed->get<std::uint32_t>();
            } else {
                Debug::LogWarning("ad networks: " + name + ".seed must be a whole number from 0 to 4294967295");
            }
        }
        for (AdFormat format :
             {AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedVideo, AdFormat::Rectangle}) {
            // A format that is absent is no error and logs nothing.
            if (auto it = object.find(AdFormatKey(format)); it != object.end()) {
                ReadFormat(*it, network.Of(format), name + "." + AdFormatKey(format));
            }
        }
    }
    return settings;
}

}  // namespace engine
