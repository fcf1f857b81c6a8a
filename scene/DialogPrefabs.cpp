#include "scene/DialogPrefabs.h"

void RegisterDialogPrefabs() {
    RegisterOptionPopup();
    RegisterPausePopup();
    RegisterOneMoreChancePopup();
    RegisterContinuePopup();
    RegisterPayConfirmPopup();
    RegisterGetGiftTip();
    RegisterGuideTip();
    RegisterPropsGuideTip();
    RegisterNoStarsTip();
    RegisterVideoOpenTip();
    RegisterVideoUnavailableTip();
    RegisterVideoAddHintsTip();
    RegisterRateTip();
}
