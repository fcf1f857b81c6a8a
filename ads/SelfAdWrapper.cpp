/*
 * Turns the facade's ad calls into calls on the shared SelfAd and on the full-screen picture
 * pop-up. Init has to come first, because until it sets selfAd no interstitial counts as loaded
 * and the facade's show call does nothing beyond logging. Init and ChangeParent both set the
 * canvas and look for a pop-up under it; showing a campaign reuses that pop-up or makes one.
 */
#include "ads/SelfAdWrapper.h"

#include "ads/AdConfig.h"
#include "ads/SelfAd.h"
#include "ads/SelfAdViews.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"

bool SelfAdWrapper::IsPortrait() { return engine::Screen::orientation() == engine::ScreenOrientation::Portrait; }

void SelfAdWrapper::Init(engine::GameObject* go, bool gdprState, EventCallback callback) {
    AdBase::Init(go, gdprState, std::move(callback));
    const OptionTable opts = AdConfig::Instance()->GetOpts("own_opts");
    const std::string confUrl = AdConfig::GetOptAsString(&opts, "conf", "");
    const std::string iconUrl = AdConfig::GetOptAsString(&opts, "icon_url", "");
    const std::string picUrl = AdConfig::GetOptAsString(&opts, "pic_url", "");
    // Set before FindInterstitial, which searches under this object.
    canvasGo = go;
    FindInterstitial();
    engine::Debug::Log("AdSdk selfad wrapper Init confUrl: " + confUrl);
    engine::Debug::Log("AdSdk selfad wrapper Init iconUrl: " + iconUrl);
    engine::Debug::Log("AdSdk selfad wrapper Init picUrl: " + picUrl);
    selfAd = SelfAd::Instance();
    if (selfAd) selfAd->Init(confUrl, iconUrl, picUrl);
}

void SelfAdWrapper::FindInterstitial() {
    // Cleared first, so that after a change of canvas the pop-up of the old one is not used again.
    uiInterstitial = nullptr;
    if (!canvasGo) return;
    if (auto* view = canvasGo->GetComponentInChildren<SelfAdInterstitialView>(true)) {
        // The view interface gives no access to its object, so the cast goes across to Component;
        // a view's class must therefore derive from both.
        uiInterstitial = dynamic_cast<engine::Component*>(view)->gameObject();
    }
}

void SelfAdWrapper::ChangeParent(engine::GameObject* go) {
    AdBase::ChangeParent(go);
    canvasGo = go;
    FindInterstitial();
}

// The adapter has no banner: both only leave the same line in the log.
void SelfAdWrapper::ShowBanner() { engine::Debug::Log("SelfAdWrapper ShowBanner"); }
void SelfAdWrapper::HideBanner() { engine::Debug::Log("SelfAdWrapper ShowBanner"); }

bool SelfAdWrapper::IsInterstitalLoaded() { return selfAd && selfAd->InterstitialReady(true); }

void SelfAdWrapper::ShowInterstitial() {
    engine::Debug::Log("SelfAdWrapper ShowInterstitial");
    if (!selfAd) return;
    if (std::shared_ptr<SelfAdCampaign> campaign = selfAd->GetInterstitial(IsPortrait())) {
        ShowInterstitial(campaign, "Interstitial");
    }
}

void SelfAdWrapper::ShowInterstitial(const std::shared_ptr<SelfAdCampaign>& campaign, const std::string& tracking) {
    SelfAdInterstitialView* view = uiInterstitial ? uiInterstitial->GetComponent<SelfAdInterstitialView>() : nullptr;
    if (!view) {
        engine::Debug::Log("uiInterstitial == null create one!");
        view = self_ad_views::Create<SelfAdInterstitialView>(canvasGo);
        uiInterstitial = view ? dynamic_cast<engine::Component*>(view)->gameObject() : nullptr;
    }
    // Tested after the pop-up is looked up or made, so a call without a campaign still leaves one
    // ready for the next call.
    if (!campaign) {
        engine::Debug::Log("adUnit == null!!!!");
        return;
    }
    if (!view) return;
    // The campaign has to be set before the pop-up is told to open, since opening waits for its
    // picture.
    view->SetAd(campaign, tracking);
    view->ShowAdInterstitial();
}
