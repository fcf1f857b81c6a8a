// The endless field's dead line above the launcher, a trigger the board moves the grid into: an item
// that reaches it is removed without effect, a brick that reaches it ends the game on the endless
// screen (every brick of the crossing row reports on its own). Iron bricks are ignored.
#pragma once

#include "engine/core/GameObject.h"

class NewBrick;

class DeadLineCheck : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Removes an item that reached a dead line; returns the brick when it is a (non-iron) brick on
    // the brick layer, none otherwise. Shared with the daily field's line.
    static NewBrick* RemoveItemOrFindBrick(engine::Collider2D* other);
};
