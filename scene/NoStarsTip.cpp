// The not-enough-coins tip: the message and the gift-video button.
#include "game/ui/UITipNoStars.h"
#include "scene/DialogPrefabs.h"
#include "scene/TipTemplate.h"

void RegisterNoStarsTip() {
    tip_template::RegisterVideoOffer<UITipNoStars>("UITipNoStars", "Not Enough Coins",
                                                   "You need more coins for this.\nWatch a video for a free gift!");
}
