// The lose pop-up of a daily game: try the same day's level again, or go back to the calendar.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UIDailyChallengeLose : public UIFloatDialog {
public:
    void Retry();
    void Quit();
};
