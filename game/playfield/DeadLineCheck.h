// The endless field's dead line above the launcher, a trigger the board moves the grid into: an item
// that reaches it is removed without effect, a brick that reaches it ends the game on the endless
// screen (every brick of the crossing row reports on its own). Iron bricks are ignored. What each
// cell object does there is its own ReachDeadLine.
#pragma once

#include "common/Define.h"
#include "engine/core/GameObject.h"

class FieldScreen;

class DeadLineCheck : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    // The mode whose screen this line reports a game over to.
    virtual GameMode ScreenMode() const { return GameMode::normal; }
};
