// The tip shown while a rewarded video opens.
#include "game/ui/UITipVideoOpen.h"
#include "scene/DialogPrefabs.h"
#include "scene/TipTemplate.h"

void RegisterVideoOpenTip() {
    tip_template::RegisterMessage<UITipVideoOpen>("UITipVideoOpen", "Video", "Opening the video...", false);
}
