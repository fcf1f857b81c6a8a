// The video-offer tip: offers the gift video.
#pragma once

#include "game/ui/UIFloatDialog.h"

class UITipVideoAddHints : public UIFloatDialog {
public:
    // Closes, then offers the gift video (or the video-unavailable tip).
    void WatchVideo();
};
