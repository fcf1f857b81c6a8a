#include "app/ScreenOnTop.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/sdk/AdNetwork.h"
#include "game/ui/CurrentTopDialog.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UILoadingScene.h"

namespace brickfall {

std::string ScreenOnTop(const engine::Scene& scene, const UIControl* control) {
    if (const auto* networks = scene.GetSystem<engine::AdNetworks>()) {
        if (const engine::AdNetworks::Shown* shown = networks->Showing()) {
            return shown->unit->Format() == engine::AdFormat::RewardedVideo ? "AdRewardedVideo" : "AdInterstitial";
        }
    }
    if (!control) return {};
    if (control->uiLoadingScene && control->uiLoadingScene->gameObject()->activeInHierarchy()) return "UILoadingScene";
    // Home has shown by the time the loading screen is gone, so the top dialog's keeper is there.
    const CurrentTopDialog* top = CurrentTopDialog::Instance();
    const UIDialog* dialog = top ? top->mCurrentTopDialog.Get() : nullptr;
    if (!dialog) return {};
    return engine::TypeName(typeid(*dialog));  // the game's screens live in no namespace
}

}  // namespace brickfall
