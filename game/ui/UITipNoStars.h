// The not-enough-coins tip: offers the gift video instead.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UITipNoStars : public UIFloatDialog {
public:
    // Closes, then offers the gift video (or the video-unavailable tip).
    void WatchVideo();
};
