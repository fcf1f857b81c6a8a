// The lose pop-up of a daily game: try the same day's level again, or go back to the calendar.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UIDailyChallengeLose : public UIFloatDialog {
public:
    // Back goes to the calendar, as the quit button does.
    void OnBackKey() override { Quit(); }
    void Retry();
    void Quit();
};
