/*
 * Replaces this dialog with the gift video offer, closing itself first.
 */
#include "game/ui/UITipNoStars.h"

#include "game/ui/RewardedVideo.h"

void UITipNoStars::WatchVideo() {
    Close(true);
    WatchGiftVideo();
}
