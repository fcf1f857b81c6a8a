// Whether the display has a cutout (a notch): the status bar of such a phone is taller than the
// standard 24 dp bar, and the ad layer keeps banners away from it. On this desktop the device
// profile (device.json "display") plays the phone: its density, status-bar height and height.
// Measured once per run, at start-up or at the first question.
#pragma once

#include "common/Singleton.h"

class CutOutHelper : public Singleton<CutOutHelper> {
public:
    // A status bar this many pixels above the standard one means a cutout.
    static constexpr int kCutoutMargin = 10;
    static constexpr float kStandardBarDp = 24;

    bool isCutoutDisplay = false;
    int notchHeight = 0;   // the status bar's height, pixels
    int deviceHeight = 0;  // the screen's height, pixels

    void Init();
    bool IsCutoutDisplay();
    // dp as pixels at the display's density (dpi / 160 pixels per dp), rounded.
    int convertDpToPixel(float dp) const;

private:
    bool mMeasured = false;
};
