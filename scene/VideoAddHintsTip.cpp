// The video-offer tip: the offer and the gift-video button.
#include "game/ui/UITipVideoAddHints.h"
#include "scene/DialogPrefabs.h"
#include "scene/TipTemplate.h"

void RegisterVideoAddHintsTip() {
    tip_template::RegisterVideoOffer<UITipVideoAddHints>("UITipVideoAddHints", "Free Coins",
                                                         "Watch a short video\nand get a gift of coins!");
}
