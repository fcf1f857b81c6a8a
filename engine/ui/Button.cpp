/*
 * Passes a pointer click on to onClick, provided CanAct allows it.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (CanAct()) onClick.Invoke();
}

}  // namespace engine
