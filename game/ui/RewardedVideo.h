// The rewarded-video questions the screens ask; the ad facade answers them.
#pragma once

// Whether a rewarded video can be shown now.
bool CanWatchVideo();
// The gift-video buttons: on a phone, the video tip (with its video) when a video can be shown,
// else the video-unavailable tip; nothing on other platforms.
void WatchGiftVideo();
