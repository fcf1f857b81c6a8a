// An on/off switch: a click flips isOn; onValueChanged fires whenever isOn takes a different value,
// by click or by SetIsOn (SetIsOnWithoutNotify changes it silently). The graphic (a check mark or the
// "on" picture) is shown only while on, the offGraphic only while off.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr;
    Graphic* offGraphic = nullptr;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return mIsOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData& e) override;
    void Start() override;

private:
    void ShowState();
    bool mIsOn = true;
};

}  // namespace engine
