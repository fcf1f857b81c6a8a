/*
 * Holds the quit prompt back until SetTexture calls back for the campaign picture. SetAd has to
 * come before ShowQuitDialog, which hides the body, asks for the picture and opens the dialog from
 * the callback; with no campaign it stops with the body hidden. The banner is hidden before the
 * show and asked for again after the close.
 */
#include "game/ui/SelfAdQuitDialog.h"

#include "ads/AdSdk.h"
#include "ads/SelfAdCampaign.h"
#include "engine/device/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AnalyticsManager.h"
#include "services/Utils.h"

void SelfAdQuitDialog::Awake() {
    appTagName = {"ad_tip_hot", "ad_tip_new", "ad_tip_free"};
    if (uiCloseBtn) uiCloseBtn->onClick.AddListener([this] { Close(true); });
    if (uiMoreBtn) uiMoreBtn->onClick.AddListener([this] { Close(true); });
    if (uiExitBtn) uiExitBtn->onClick.AddListener([this] { Exit(); });
}

void SelfAdQuitDialog::BeforeShow() { AdSdk::Instance()->HideBanner(); }

void SelfAdQuitDialog::AfterClose() {
    if (AdSdk* sdk = AdSdk::Instance()) sdk->ShowBanner();
}

void SelfAdQuitDialog::SetAd(std::shared_ptr<SelfAdCampaign> ad) { adUnit = std::move(ad); }

void SelfAdQuitDialog::ShowQuitDialog() {
    if (uiChild) uiChild->SetActive(false);
    if (!adUnit) return;
    // The callback can come after the dialog was destroyed, so it goes through a Ref and checks it
    // instead of relying on this.
    engine::Ref<SelfAdQuitDialog> self(this);
    Velmora::Utils::SetTexture(
        uiAdImage, adUnit->GetInterstitial(isPortrait),
        [self] {
            SelfAdQuitDialog* dialog = self.Get();
            if (!dialog) return;
            if (dialog->uiChild) dialog->uiChild->SetActive(true);
            dialog->Show(true);
        },
        this);
}

void SelfAdQuitDialog::Exit() {
    Close(true);
    AdSdk::Instance()->QuitGame();
}

void SelfAdQuitDialog::OnAdClick() {
    if (!adUnit) return;
    AnalyticsManager::Instance()->OnEvent("InterstitialAd", adUnit->id, "Quit");
    engine::LinkOpener::Open(adUnit->url);
}
