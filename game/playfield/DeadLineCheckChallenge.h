// The daily field's dead line: removes the items that reach it exactly as the endless line does. A
// brick that reaches it is the daily screen's game over, which this build does not have yet.
#pragma once

#include "engine/core/GameObject.h"

class DeadLineCheckChallenge : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
