// The pop-up templates, one builder file each; RegisterDialogPrefabs registers them all.
#pragma once

void RegisterOptionPopup();
void RegisterPausePopup();
void RegisterOneMoreChancePopup();
void RegisterContinuePopup();
void RegisterPayConfirmPopup();
void RegisterSkinPayConfirmPopup();
void RegisterSkinItemPrefab();
void RegisterGetGiftTip();
void RegisterGuideTip();
void RegisterPropsGuideTip();
void RegisterNoStarsTip();
void RegisterVideoOpenTip();
void RegisterVideoUnavailableTip();
void RegisterVideoAddHintsTip();
void RegisterLinkCopiedTip();
void RegisterRateTip();
void RegisterCommonMsgPopup();
void RegisterGDPRConfirmPopup();
void RegisterSelfAdInterstitialPopup();
void RegisterSelfAdQuitPopup();
void RegisterQuitWindowPopup();

// Calls each function declared above once; their templates can be created by name only after it
// has run. The daily game's win and lose pop-ups are declared in ChallengePopups.h and are not
// included.
void RegisterDialogPrefabs();
