/*
 * Keeps one pressed flag and shows it through the target graphic's tint and the object's scale. A
 * press is taken only while CanAct holds; a pointer release, SetInteractable(false) and OnDisable
 * all undo it through OnPointerUp.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Selectable::Target() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

bool Selectable::CanAct() const {
    return mInteractable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetInteractable(bool value) {
    mInteractable = value;
    // mInteractable is already false here, so the tint that the release sets is the disabled one.
    if (!value && mPressed) OnPointerUp({});
    Refresh();
}

void Selectable::Start() { Refresh(); }

void Selectable::Refresh() {
    if (Graphic* g = Target()) g->SetStateTint(!mInteractable ? disabledColor : mPressed ? pressedColor : normalColor);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!CanAct() || mPressed) return;
    mPressed = true;
    // Saved so the release returns to the object's own scale: 2 becomes 1.9 at a pressedScale of
    // 0.95, then 2 again.
    mScaleBeforePress = transform()->localScale();
    if (pressedScale != 1.f) {
        transform()->SetLocalScale(
            {mScaleBeforePress.x * pressedScale, mScaleBeforePress.y * pressedScale, mScaleBeforePress.z});
    }
    Refresh();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    if (!mPressed) return;
    mPressed = false;
    if (pressedScale != 1.f) transform()->SetLocalScale(mScaleBeforePress);
    Refresh();
}

void Selectable::OnDisable() { OnPointerUp({}); }

}  // namespace engine
