/*
 * Gathers the separate template registrations behind one call. A new builder has to be declared in
 * the header and also called here, or its template stays unregistered when this function runs.
 */
#include "scene/DialogPrefabs.h"

void RegisterDialogPrefabs() {
    RegisterOptionPopup();
    RegisterPausePopup();
    RegisterOneMoreChancePopup();
    RegisterContinuePopup();
    RegisterPayConfirmPopup();
    RegisterSkinPayConfirmPopup();
    RegisterSkinItemPrefab();
    RegisterGetGiftTip();
    RegisterGuideTip();
    RegisterPropsGuideTip();
    RegisterNoStarsTip();
    RegisterVideoOpenTip();
    RegisterVideoUnavailableTip();
    RegisterVideoAddHintsTip();
    RegisterLinkCopiedTip();
    RegisterRateTip();
    RegisterCommonMsgPopup();
    RegisterGDPRConfirmPopup();
    RegisterSelfAdInterstitialPopup();
    RegisterSelfAdQuitPopup();
    RegisterQuitWindowPopup();
}
