// The pressable part shared by Button and Toggle: interactable, and the pressed look while the
// pointer holds it (a colour tint on the target graphic and a scale of the object), restored on
// release or when a scroll view takes the drag away. Disabled selectables show the disabled tint; a
// CanvasGroup above that is not interactable stops them too.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Graphic* targetGraphic = nullptr;  // none: the Graphic on the same object
    Color normalColor = Color::White();
    Color pressedColor = Color::FromRGBA(200, 200, 200);
    Color disabledColor = Color::FromRGBA(200, 200, 200, 128);
    float pressedScale = 0.95f;  // 1: no scale change

    bool interactable() const { return mInteractable; }
    void SetInteractable(bool value);
    bool isPressed() const { return mPressed; }
    // Whether a press would act on it now (interactable, enabled, no group above forbidding it).
    bool canBePressed() const { return CanAct(); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Start() override;
    void OnDisable() override;

protected:
    bool CanAct() const;
    void Refresh();

private:
    Graphic* Target() const;
    bool mInteractable = true;
    bool mPressed = false;
    Vector3 mScaleBeforePress{1, 1, 1};
};

}  // namespace engine
