// The rewarded-video questions the screens ask; the ad facade answers them.
#pragma once

#include "common/Callback.h"

// Whether a rewarded video can be shown now.
bool CanWatchVideo();
// The gift-video buttons: on a phone, the video tip (with its video) when a video can be shown,
// else the video-unavailable tip; nothing on other platforms.
void WatchGiftVideo();
// The buttons that pay for something with a video: the video, with paid run once it has been watched
// to its end, when one can be shown; else the video-unavailable tip.
void WatchVideoToPay(Callback paid);
