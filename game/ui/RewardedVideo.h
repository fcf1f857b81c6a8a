// The rewarded-video questions the screens ask. The ad layer that shows videos is not part of the
// game yet, so no video can be shown and every video button leads to the video-unavailable tip.
#pragma once

// Whether a rewarded video can be shown now.
bool CanWatchVideo();
// The gift-video buttons: on a phone, the video tip (with its video) when a video can be shown,
// else the video-unavailable tip; nothing on other platforms.
void WatchGiftVideo();
