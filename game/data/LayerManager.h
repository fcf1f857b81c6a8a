// The object layers the play field uses to tell what a contact is with.
#pragma once

#include "common/Singleton.h"

class LayerManager : public Singleton<LayerManager> {
public:
    int LayerUI = 5;  // walls
    int LayerBall = 8;
    int LayerBrick = 9;
    int LayerProperty = 10;  // items
    int LayerFallingBall = 12;
};
