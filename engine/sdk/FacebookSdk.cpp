/*
 * Keeps one process-wide started flag and answers shares synchronously; sharing works without
 * Init, since it never consults the flag.
 */
#include "engine/sdk/FacebookSdk.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/LinkOpener.h"
#include "engine/sdk/AnalyticsLog.h"

namespace engine::sdk {
namespace {
std::atomic<bool> gInitialized{false};
}

bool FacebookSdk::IsInitialized() { return gInitialized; }

void FacebookSdk::Init() {
    // Tests and sets in one atomic step, so of two threads calling at once just one writes the
    // line.
    if (gInitialized.exchange(true)) return;
    AnalyticsLog::Write("facebook", "init");
}

void FacebookSdk::Reset() { gInitialized = false; }

void FacebookSdk::ShareLink(const std::string& url, const std::string& /*title*/, const std::string& /*description*/,
                            const std::function<void(const ShareLinkResult&)>& callback) {
    ShareLinkResult result;
    const std::string& outcome = DeviceSettings::Current().shareResult;
    // Comes before the configured outcome, so a refused link reports an error even under "cancel";
    // values other than "cancel" and "error" go on to the clipboard.
    if (!LinkOpener::Allowed(url)) {
        Debug::LogWarning("share: refused '" + url.substr(0, 80) + "'");
        result.error = "the link cannot be shared";
    } else if (outcome == "cancel") {
        result.cancelled = true;
    } else if (outcome == "error") {
        result.error = "the share did not go through";
    } else if (!Clipboard::SetText(url)) {
        result.error = "the link could not be copied";
    }
    // Runs on the caller's thread before ShareLink returns; an empty callback is skipped.
    if (callback) callback(result);
}

}  // namespace engine::sdk
