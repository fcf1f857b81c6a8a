/*
 * Answers the watch tap by closing the tip before it asks for the gift video.
 */
#include "game/ui/UITipVideoAddHints.h"

#include "game/ui/RewardedVideo.h"

void UITipVideoAddHints::WatchVideo() {
    Close(true);
    WatchGiftVideo();
}
