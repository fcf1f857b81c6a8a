/*
 * Reads the device file into a settings object and holds the settings that the rest of the program
 * sees. Load starts from the defaults and lets usable members replace them one by one, so a bad
 * member costs only its own value, while a file that cannot be read or parsed leaves all defaults.
 * The maker's base must be applied before the single addresses, because it overwrites all four.
 * Load only returns its result; Current() shows it after SetCurrent.
 */
#include "engine/device/DeviceSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Gives "" both for an absent member and for one of the wrong type, and logs only the latter. A
// caller that must tell these from a given "" has to look at the JSON itself, as Load does.
std::string StringMember(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) return "";
    if (!it->is_string()) {
        Debug::LogWarning(std::string("device settings: \"") + name + "\" is not a text; ignored");
        return "";
    }
    return it->get<std::string>();
}

// A number member within [low, high]; anything else keeps the default and says so.
template <class T>
void NumberMember(const nlohmann::json& object, const char* name, T low, T high, T& value) {
    auto it = object.find(name);
    if (it == object.end()) return;
    // Compared as double before the conversion to T, so a number such as 1e300 is turned away
    // before it could overflow an int. Both ends of the range are allowed.
    if (!it->is_number() || it->get<double>() < static_cast<double>(low) ||
        it->get<double>() > static_cast<double>(high)) {
        Debug::LogWarning(std::string("device settings: display \"") + name + "\" is not a number from " +
                          std::to_string(low) + " to " + std::to_string(high) + "; the default is used");
        return;
    }
    value = it->get<T>();
}

DisplayProfile ParseDisplay(const nlohmann::json& json) {
    DisplayProfile display;
    if (!json.is_object()) {
        Debug::LogWarning("device settings: \"display\" is not an object; the default phone display is used");
        return display;
    }
    // T is deduced from both limits and the target, so all three must have the same type, hence
    // 1.0f here. With "dpi": 0 the warning is logged and dpi stays 420.
    NumberMember(json, "dpi", 1.0f, DisplayProfile::kMaxDpi, display.dpi);
    NumberMember(json, "status_bar", 0, DisplayProfile::kMaxPixels, display.statusBarHeight);
    NumberMember(json, "height", 1, DisplayProfile::kMaxPixels, display.height);
    return display;
}

// An address member: absent is "", anything but an http(s) link is logged and left out.
std::string AddressMember(const nlohmann::json& object, const char* name) {
    std::string address = StringMember(object, name);
    if (address.empty() || DeviceSettings::IsWebAddress(address)) return address;
    // The quoted address is cut to 200 characters to keep the log line short.
    Debug::LogWarning(std::string("device settings: \"") + name + "\" is not an http:// or https:// address ('" +
                      address.substr(0, 200) + "'); ignored");
    return "";
}

std::string BaseAddressMember(const nlohmann::json& object, const char* name) {
    std::string address = AddressMember(object, name);
    while (address.ends_with('/')) address.pop_back();
    return address;
}

DeviceSettings& CurrentSettings() {
    // Built with the defaults at the first call, so it can be used at any point of the program's
    // start.
    static DeviceSettings settings;
    return settings;
}

}  // namespace

bool DeviceSettings::IsWebAddress(const std::string& text) {
    for (const char* scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme) && text.size() > std::char_traits<char>::length(scheme)) return true;
    }
    return false;
}

void DeviceSettings::UseMaker(std::string base) {
    while (base.ends_with('/')) base.pop_back();
    servicesUrl = base + "/settings.json";
    collectorUrl = base + "/collect";
    assetServerUrl = base;
    classificationUrl = base;
}

void DeviceSettings::GoOffline() {
    servicesUrl = collectorUrl = assetServerUrl = classificationUrl = "";
    offline = true;
}

const DeviceSettings& DeviceSettings::Current() { return CurrentSettings(); }
// Assigns into the one shared object, so a reference obtained earlier from Current() sees the new
// values.
void DeviceSettings::SetCurrent(DeviceSettings settings) { CurrentSettings() = std::move(settings); }

DeviceSettings DeviceSettings::Load(const std::filesystem::path& dataFolder) {
    DeviceSettings settings;
    const std::filesystem::path path = dataFolder / kFileName;
    const std::optional<std::string> text = DataFile::ReadOrWarn(path, kMaxFileBytes, "device settings");
    if (!text) return settings;  // defaults
    // The nesting is measured on the raw text, before the parser builds anything from it.
    if (!JsonDepth::Within(*text)) {
        Debug::LogWarning("device settings: " + path.string() + " is " + JsonDepth::TooDeep() + "; defaults used");
        return settings;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // either; the next check therefore covers both cases.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Debug::LogWarning("device settings: " + path.string() + " is not a JSON object; defaults used");
        return settings;
    }
    // The one base first; an address given on its own wins over the base's ("" turns that one off, an
    // unusable one is logged and leaves the base's).
    if (const std::string maker = AddressMember(json, "maker"); !maker.empty()) settings.UseMaker(maker);
    auto given = [&json](std::string& address, const char* name,
                         std::string (*read)(const nlohmann::json&, const char*)) {
        auto it = json.find(name);
        if (it == json.end()) return;
        std::string value = read(json, name);
        if (!value.empty() || *it == "") address = std::move(value);
    };
    given(settings.servicesUrl, "services", AddressMember);
    given(settings.collectorUrl, "collector", AddressMember);
    given(settings.assetServerUrl, "asset_server", BaseAddressMember);
    given(settings.classificationUrl, "classification", BaseAddressMember);
    if (auto it = json.find("display"); it != json.end()) settings.display = ParseDisplay(*it);
    if (auto it = json.find("packages"); it != json.end() && it->is_array()) {
        for (const auto& name : *it) {
            // Entries that are not text, and those past kMaxPackages, are left out without a log
            // line.
            if (name.is_string() && settings.installedPackages.size() < kMaxPackages) {
                settings.installedPackages.push_back(name.get<std::string>());
            }
        }
    }
    if (auto it = json.find("ad_networks"); it != json.end()) settings.adNetworks = AdSimulationSettings::Parse(*it);
    // Tested for presence first, so that an absent member keeps "success" without a warning.
    if (json.contains("share_result")) {
        const std::string result = StringMember(json, "share_result");
        if (result == "success" || result == "cancel" || result == "error") {
            settings.shareResult = result;
        } else {
            Debug::LogWarning("device settings: \"share_result\" is \"" + result.substr(0, 40) +
                              "\", not success, cancel or error; success used");
        }
    }
    if (auto it = json.find("notifications"); it != json.end()) {
        if (it->is_boolean()) {
            settings.notifications = it->get<bool>();
        } else {
            Debug::LogWarning("device settings: \"notifications\" is not true or false; ignored");
        }
    }
    return settings;
}

}  // namespace engine
