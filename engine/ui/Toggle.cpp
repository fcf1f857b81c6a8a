/*
 * Keeps mIsOn and the two graphics in step; a click goes through SetIsOn, which updates the
 * graphics before it calls the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::ShowState() {
    if (graphic) graphic->SetEnabled(mIsOn);
    if (offGraphic) offGraphic->SetEnabled(!mIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == mIsOn) {
        ShowState();
        return;
    }
    mIsOn = value;
    ShowState();
    onValueChanged.Invoke(mIsOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    mIsOn = value;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (CanAct()) SetIsOn(!mIsOn);
}

void Toggle::Start() {
    Selectable::Start();
    // Applies the starting state to the graphics without raising onValueChanged.
    ShowState();
}

}  // namespace engine
