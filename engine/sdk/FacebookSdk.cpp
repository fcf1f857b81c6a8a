#include "engine/sdk/FacebookSdk.h"

#include <atomic>

#include "engine/sdk/AnalyticsLog.h"

namespace engine::sdk {
namespace {
std::atomic<bool> gInitialized{false};
}

bool FacebookSdk::IsInitialized() { return gInitialized; }

void FacebookSdk::Init() {
    if (gInitialized.exchange(true)) return;
    AnalyticsLog::Write("facebook", "init");
}

void FacebookSdk::Reset() { gInitialized = false; }

}  // namespace engine::sdk
