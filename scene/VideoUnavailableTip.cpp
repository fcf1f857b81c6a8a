// The tip that says no rewarded video can be shown now.
#include "game/ui/UITipVideoUnavailable.h"
#include "scene/DialogPrefabs.h"
#include "scene/TipTemplate.h"

void RegisterVideoUnavailableTip() {
    tip_template::RegisterMessage<UITipVideoUnavailable>("UITipVideoUnavailable", "No Video",
                                                         "No video right now.\nPlease try again later.", true);
}
