// The daily field's dead line: removes the items that reach it exactly as the endless line does, and
// a brick that reaches it is the daily screen's game over.
#pragma once

#include "game/playfield/DeadLineCheck.h"

class DeadLineCheckChallenge : public DeadLineCheck {
protected:
    GameMode ScreenMode() const override { return GameMode::daily; }
};
