#include "game/modes/ShellPopUpHands.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdNetwork.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIGDPRConfirmDialog.h"

ShellPopUpHold ShellPopUpToAnswer(UIControl& control) {
    if (engine::Scene* scene = engine::Scene::Current()) {
        if (const engine::AdNetworks::Shown* shown = engine::AdNetworks::Of(*scene).Showing()) {
            engine::GameObject* ads = scene->Find("AdCanvas");
            const bool closable = shown->Finished() && ads;
            return {true, closable ? ads->transform()->Find("AdCard/Panel/Close") : nullptr};
        }
    }
    // The question comes over whichever screen is up when home first shows.
    if (UIGDPRConfirmDialog* consent = control.uiConsent.Get()) {
        return {true, consent->IsShow() ? consent->transform()->Find("Panel/Agree") : nullptr};
    }
    return {};
}

bool TapButton(const engine::Transform& target) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 at = camera->WorldToScreenPoint(target.position());
    // Whole screen pixels, as a mouse or finger reports them, so a record of the bot's input is exact.
    engine::ScriptedInput::Press({std::round(at.x), std::round(at.y)});
    engine::ScriptedInput::NextFrame();
    engine::ScriptedInput::Release();
    engine::ScriptedInput::NextFrame();
    return true;
}
