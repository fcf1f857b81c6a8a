// The notch probe: a status bar more than 10 px taller than the standard 24 dp bar of the display's
// density means a cutout.
#include "services/CutOutHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceSettings.h"

namespace {

// The standard bar is 24 dp, which is 24 * dpi / 160 pixels: 63 at 420 dpi, 24 at 160 and 96 at
// 640. At 420 dpi a bar of 73 is exactly 10 above and does not count, while 74 does.
TEST(CutOutHelper, AStatusBarMoreThanTenPixelsAboveTheStandardOneIsACutout) {
    struct Case {
        float dpi;
        int statusBar;
        int standardBar;
        bool cutout;
    };
    const Case cases[] = {
        {420, 63, 63, false}, {420, 73, 63, false}, {420, 74, 63, true}, {420, 80, 63, true},
        {160, 35, 24, true},  {640, 96, 96, false}, {420, 0, 63, false},
    };
    // The current settings are shared by the whole process, so they are put back after the loop.
    const engine::DeviceSettings saved = engine::DeviceSettings::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.statusBar) + " px");
        engine::DeviceSettings device;
        device.display = {c.dpi, c.statusBar, 2340};
        // The settings must be in place before the helper is first asked, because it measures once
        // and keeps the result. Each round also has its own scene, and the helper obtained in it
        // measures anew.
        engine::DeviceSettings::SetCurrent(device);
        engine::Scene scene;
        engine::LogCapture log;
        CutOutHelper* helper = CutOutHelper::Instance();
        EXPECT_EQ(helper->IsCutoutDisplay(), c.cutout) << "measured at the first question";
        EXPECT_EQ(helper->convertDpToPixel(24), c.standardBar);
        EXPECT_EQ(helper->notchHeight, c.statusBar);
        EXPECT_EQ(helper->deviceHeight, 2340);
        EXPECT_EQ(log.Contains("CutOutHelper this is a cutout display!"), c.cutout);
        EXPECT_TRUE(log.Contains("CutOutHelper resourceId: " + std::string(c.statusBar > 0 ? "1" : "0") +
                                 ", notchHeight: " + std::to_string(c.statusBar) +
                                 ", defautBarDpi: " + std::to_string(c.standardBar) + ", deviceHeight: 2340"));
        helper->IsCutoutDisplay();
        EXPECT_EQ(log.Count("CutOutHelper resourceId: "), 1) << "measured once";
    }
    engine::DeviceSettings::SetCurrent(saved);
}

}  // namespace
