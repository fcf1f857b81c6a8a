// A button: onClick fires when the pointer is pressed and released over it (not when released
// outside it, nor when a scroll view took the drag), while it is interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
