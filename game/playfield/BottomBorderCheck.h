// The floor the balls fall onto, below the launcher: a ball (flying or dropping after balls-down)
// that touches it has reached the bottom and is told so; anything else is ignored.
#pragma once

#include "engine/core/GameObject.h"

class BottomBorderCheck : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
