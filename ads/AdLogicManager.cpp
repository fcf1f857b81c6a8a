#include "ads/AdLogicManager.h"

#include "ads/AdConfig.h"
#include "ads/AdSdk.h"
#include "ads/NotificationManager.h"
#include "ads/StartUpDialogs.h"
#include "ads/WatchDog.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/LinkOpener.h"
#include "game/data/DataGDPRConfirm.h"
#include "services/AnalyticsManager.h"
#include "services/CutOutHelper.h"
#include "services/Utils.h"

void AdLogicManager::Init(engine::Transform* canvas) {
    if (inited) return;
    // Read now, so that later questions whether an app is installed have an answer.
    Velmora::Utils::GetAllPackages();
    inited = true;
    canvasGo = canvas ? canvas->gameObject() : nullptr;
    StartCoroutine(StartRoutine());
}

engine::Routine AdLogicManager::StartRoutine() {
    // Comes before the facade can start, because the AdMob banner request asks it whether the
    // display has a cutout.
    CutOutHelper::Instance()->Init();
    engine::Debug::Log("Init AdConfig");
    AdConfig::Instance()->Init();
    co_await engine::NextFrame{};
    engine::Debug::Log("Check dog");
    // A stored classification answers inside this call, so the facade starts before analytics.
    engine::Ref<AdLogicManager> self(this);
    // The answer may come after this manager is gone, so the callback goes through a Ref and does
    // nothing when that is empty.
    WatchDog::Instance()->CheckDog("", [self] {
        if (AdLogicManager* manager = self.Get()) manager->OnClassified();
    });
    engine::Debug::Log("Init AnalyticsManager");
    AnalyticsManager::Instance()->Init();
    engine::Debug::Log("Init NotificationManager");
    NotificationManager::Instance()->Init();
}

void AdLogicManager::OnClassified() {
    if (mConsentWaiting) {
        mConsentWaiting = false;
        ShowGDPRDialog(mConsentCanvas.Get());
    }
    if (WatchDog::Instance()->isDog) return;
    // The networks take the consent when they are built, so they wait for the player's answer.
    if (ConsentToAsk()) {
        mAdsAfterConsent = true;
        return;
    }
    StartAds();
}

void AdLogicManager::StartAds() {
    mAdsAfterConsent = false;
    engine::Debug::Log("Init AdSdk");
    AdSdk::Instance()->Init(canvasGo);
}

bool AdLogicManager::ConsentToAsk() const { return dialogs && DataGDPRConfirm::Instance()->GetGDPRFirstShow(); }

void AdLogicManager::ShowUpgradeDialog(engine::Transform* canvas) {
    // Read anew rather than taken from AdConfig's fields. Before the provider is ready the table
    // is empty, so force is 0 and no prompt opens.
    const OptionTable appOpts = AdConfig::Instance()->GetOpts("app_opts");
    const int force = AdConfig::GetOptAsInt(&appOpts, "force_redirect", 0);
    if (force != 2 && force != 3) return;
    if (!dialogs) {
        engine::Debug::LogWarning("AdLogicManager no dialogs to show the upgrade prompt with");
        return;
    }
    const std::string link = AdConfig::GetOptAsString(&appOpts, "redirect_url", "");
    // The link is captured by value because the button may be pressed after this method has
    // returned.
    Callback open = [link] { engine::LinkOpener::Open(Velmora::Utils::UnEscapeURL(link)); };
    dialogs->ShowMessage(canvas, kUpgradeTitle, kUpgradeMessage, std::move(open), force == 2, nullptr);
}

void AdLogicManager::ShowGDPRDialog(engine::Transform* canvas) {
    WatchDog* dog = WatchDog::Instance();
    if (!dog->isInit) {
        // Within this run the classification may still come: ask again then.
        mConsentWaiting = true;
        mConsentCanvas = canvas;
        return;
    }
    // Asked of the installs that get ads; a flagged install sees none, so has nothing to consent to.
    if (dog->isDog || !ConsentToAsk() || !canvas || mConsentAsking) return;
    mConsentAsking = true;
    dialogs->ShowConsent(canvas, [self = engine::Ref<AdLogicManager>(this)] {
        AdLogicManager* manager = self.Get();
        if (!manager) return;
        manager->mConsentAsking = false;
        if (manager->mAdsAfterConsent) manager->StartAds();
    });
}
