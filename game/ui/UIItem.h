// The base of the items of a scrolling list: the list tells each item whether it is in view, and an
// item shows or hides its visible content accordingly. The base keeps its content as it is.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UIItem : public engine::Component {
public:
    // The item's visible content.
    engine::GameObject* mContent = nullptr;

    virtual void UpdateState(bool /*show*/) {}
};
