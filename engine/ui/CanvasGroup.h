// Fades, locks or hides from the pointer a whole piece of UI (a dialog while it opens or closes):
// alpha multiplies everything drawn below it, interactable false stops its buttons and toggles, and
// blocksRaycasts false lets the pointer pass through it. Nested groups combine.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/AlphaGroup.h"

namespace engine {

class CanvasGroup : public Component, public AlphaGroup {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float GroupAlpha() const override { return alpha; }
    const AlphaGroup* AsAlphaGroup() const override { return this; }

    // Whether the groups above (and on) an object let its selectables act / take the pointer.
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace engine
