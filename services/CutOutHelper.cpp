/*
 * Decides whether the display has a cutout by comparing its status-bar height with a standard bar
 * converted to pixels. Init stores the result and reports it to analytics; IsCutoutDisplay runs it
 * on first use.
 */
#include "services/CutOutHelper.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"
#include "services/AnalyticsManager.h"

// Another call measures again and sends another event. AnalyticsManager::Init should have run
// before, or the event reaches no back-end.
void CutOutHelper::Init() {
    isCutoutDisplay = false;
    notchHeight = 0;
    deviceHeight = 0;
    mMeasured = true;
    const engine::DisplayProfile& display = engine::DeviceSettings::Current().display;
    deviceHeight = display.height;
    const int defaultBar = convertDpToPixel(kStandardBarDp);
    // The profile stands for the system's "status_bar_height" resource: id 1 when it gives one.
    const int resourceId = display.statusBarHeight > 0 ? 1 : 0;
    if (resourceId > 0) notchHeight = display.statusBarHeight;
    // At 480 dpi the standard bar is 72 pixels, so a height of 82 is still normal and 83 is a
    // cutout.
    if (notchHeight - defaultBar > kCutoutMargin) {
        isCutoutDisplay = true;
        engine::Debug::Log("CutOutHelper this is a cutout display!");
    }
    AnalyticsManager::Instance()->OnEvent("CutoutDisplay", isCutoutDisplay ? "True" : "False");
    engine::Debug::Log(
        "CutOutHelper resourceId: " + std::to_string(resourceId) + ", notchHeight: " + std::to_string(notchHeight) +
        ", defautBarDpi: " + std::to_string(defaultBar) + ", deviceHeight: " + std::to_string(deviceHeight));
}

bool CutOutHelper::IsCutoutDisplay() {
    if (!mMeasured) Init();
    return isCutoutDisplay;
}

// For example, 24 dp at 170 dpi is 25.5 pixels and becomes 26.
int CutOutHelper::convertDpToPixel(float dp) const {
    return static_cast<int>(std::lround(engine::DeviceSettings::Current().display.dpi / 160.0f * dp));
}
