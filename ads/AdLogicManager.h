// The start-up manager of the services around the game. The root controller hands it the canvas
// while loading; it then starts, in a fixed order over two frames, the cutout probe, the remote
// configuration, the install classification and analytics, and starts the ad facade once the
// classification allows ads and, on an install still to be asked, once the player has answered the
// consent dialog. After home is up it shows the upgrade prompt the configuration asks for, and the
// consent dialog to an install classified as one that gets ads, until it has been answered.
#pragma once

#include <string>

#include "common/Singleton.h"
#include "engine/core/LifeToken.h"
#include "engine/routine/Routine.h"

class StartUpDialogs;
namespace engine {
class Transform;
}

class AdLogicManager : public Singleton<AdLogicManager> {
public:
    static constexpr const char* kUpgradeTitle = "Upgrade";
    static constexpr const char* kUpgradeMessage = "There is a New Version Available. \n Get new Version now!";

    engine::GameObject* canvasGo = nullptr;  // the root canvas's object; lives as long as the scene
    bool inited = false;
    // The shell's pop-ups (an object that lives as long as the program); none, as in the tests of
    // this layer alone, opens nothing.
    StartUpDialogs* dialogs = nullptr;

    // Once per run: reads the installed packages, then starts the start routine.
    void Init(engine::Transform* canvas);
    // "app_opts" "force_redirect" 2 (confirm and cancel) or 3 (confirm only) brings the upgrade
    // prompt, whose confirm opens "redirect_url".
    void ShowUpgradeDialog(engine::Transform* canvas);
    // Opens the consent dialog when the install is classified as one that gets ads and has never
    // answered it. Asked before the classification is known, it waits for it (within the run).
    void ShowGDPRDialog(engine::Transform* canvas);

private:
    engine::Routine StartRoutine();
    // The classification is known: the facade starts unless the install is flagged, or once the
    // consent is answered when it is still to be asked.
    void OnClassified();
    void StartAds();
    // The consent dialog is still to be answered, and there is a shell to ask it with.
    bool ConsentToAsk() const;
    bool mConsentWaiting = false;
    bool mAdsAfterConsent = false;  // the facade waits for the consent answer
    bool mConsentAsking = false;    // the consent dialog is up
    engine::Ref<engine::Transform> mConsentCanvas;
};
