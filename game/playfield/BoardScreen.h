// What the endless board tells the screen that shows it, beside what every field tells its screen:
// the floor reached, the start and resume banners and the checkpoint check after a row was removed.
#pragma once

#include "game/playfield/FieldScreen.h"

class BoardScreen : public FieldScreen {
public:
    virtual void UpdateState(int currentFloor) = 0;
    virtual void ShowStartCheckpoint(int checkpoint) = 0;
    virtual void ShowResumeChallenge() = 0;
    virtual void ShowCheckPoint() = 0;
};
