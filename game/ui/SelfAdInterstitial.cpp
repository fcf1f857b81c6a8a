/*
 * Shows a campaign picture in stages: SetAd supplies the campaign, ShowAdInterstitial hides the
 * parts and requests the picture, and the load callback reveals them and opens the dialog. SetAd
 * has to come first, since without a campaign both the request and the tap return early.
 */
#include "game/ui/SelfAdInterstitial.h"

#include "ads/SelfAdCampaign.h"
#include "engine/device/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AnalyticsManager.h"
#include "services/Utils.h"

void SelfAdInterstitial::Awake() {
    appTagName = {"ad_tip_hot", "ad_tip_new", "ad_tip_free"};
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { Close(true); });
}

void SelfAdInterstitial::SetAd(std::shared_ptr<SelfAdCampaign> ad, const std::string& trackingLabel) {
    adUnit = std::move(ad);
    tracking = trackingLabel;
}

void SelfAdInterstitial::ShowAdInterstitial() {
    // Picture and close button stay hidden until the load callback, so an earlier picture is not
    // seen while the new one loads.
    if (uiAdImage) uiAdImage->gameObject()->SetActive(false);
    if (uiAdTag) uiAdTag->gameObject()->SetActive(false);
    if (uiCloseBtn) uiCloseBtn->gameObject()->SetActive(false);
    if (!adUnit) return;
    // The dialog may be destroyed before the picture arrives; the callback then finds the
    // reference empty and does nothing.
    engine::Ref<SelfAdInterstitial> self(this);
    Velmora::Utils::SetTexture(
        uiAdImage, adUnit->GetInterstitial(isPortrait),
        [self] {
            SelfAdInterstitial* dialog = self.Get();
            if (!dialog) return;
            if (dialog->uiAdImage) dialog->uiAdImage->gameObject()->SetActive(true);
            if (dialog->uiCloseBtn) dialog->uiCloseBtn->gameObject()->SetActive(true);
            dialog->Show(true);
        },
        this);
}

void SelfAdInterstitial::OnAdClick() {
    if (!adUnit) return;
    AnalyticsManager::Instance()->OnEvent("InterstitialAd", adUnit->id, tracking);
    engine::LinkOpener::Open(adUnit->url);
    Close(true);
}
