// The campaign interstitial: the campaign's portrait picture in the pop-up frame, a tap on it opens
// the campaign; the tag image stays hidden.
#include "engine/ui/Button.h"
#include "game/ui/SelfAdInterstitial.h"
#include "scene/DialogPrefabs.h"
#include "scene/PopupTemplate.h"

using namespace uikit;

void RegisterSelfAdInterstitialPopup() {
    popup_template::Register<SelfAdInterstitial>(
        SelfAdInterstitialView::kTemplate, "More from us", {false, {640, 1140}},
        [](SelfAdInterstitial* dialog, const Popup& p) {
            GameObject* picture = MakeRect("AdImage", p.panel, {504, 896}, {0, -50});
            AddButton(picture, "", [dialog] { dialog->OnAdClick(); });
            dialog->uiAdImage = picture->GetComponent<engine::Image>();
            dialog->uiAdTag = Icon(picture->transform(), "Textures/UI/tag", {120, 48}, {-190, 420});
            dialog->uiAdTag->gameObject()->SetActive(false);
            dialog->uiCloseBtn = CloseButton(p.panel, {296, 546});
        });
}
