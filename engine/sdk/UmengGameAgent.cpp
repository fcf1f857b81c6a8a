/*
 * Passes the agent's calls to AnalyticsLog under one backend name, most of them behind a start
 * flag that init sets and Reset clears.
 */
#include "engine/sdk/UmengGameAgent.h"

#include <atomic>

#include "engine/sdk/AnalyticsLog.h"

namespace engine::sdk {
namespace {

constexpr const char* kBackend = "umeng";
std::atomic<bool> gInitialized{false};

// The gate for calls with at most one value: before init they leave no line.
void Call(const char* call, const std::string& key = "", const std::string& value = "") {
    if (gInitialized) AnalyticsLog::Write(kBackend, call, key, value);
}

}  // namespace

void UMGameAgent::setScenarioType(UmengScenario scenario) {
    // Written without asking for the flag, so it is logged even before init.
    AnalyticsLog::Write(kBackend, "setScenarioType", "scenario", std::to_string(static_cast<int>(scenario)));
}

void UMGameAgent::init() {
    // Must be set before the call below, or init's own line would be dropped.
    gInitialized = true;
    Call("init");
}

bool UMGameAgent::IsInitialized() { return gInitialized; }
void UMGameAgent::onResume() { Call("onResume"); }
void UMGameAgent::onPause() { Call("onPause"); }
void UMGameAgent::onEvent(const std::string& key, const std::string& value) { Call("onEvent", key, value); }

void UMGameAgent::onEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
    // Call carries a single value, so this overload has to test the flag itself.
    if (gInitialized) AnalyticsLog::Write(kBackend, "onEvent", eventName, values);
}

// Level "3" is logged with key "level" and value "3".
void UMGameAgent::startLevel(const std::string& level) { Call("startLevel", "level", level); }
void UMGameAgent::finishLevel(const std::string& level) { Call("finishLevel", "level", level); }
void UMGameAgent::failLevel(const std::string& level) { Call("failLevel", "level", level); }
void UMGameAgent::Reset() { gInitialized = false; }

// The push secret is a secret: it is never written down.
void UMConfigure::init(int deviceType, const std::string& /*pushSecret*/) {
    // Does not depend on the agent's init either.
    AnalyticsLog::Write(kBackend, "UMConfigure.init", "deviceType", std::to_string(deviceType));
}

}  // namespace engine::sdk
