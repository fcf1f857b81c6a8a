// The vertical beam of a column-laser brick, made for each use under the UI canvas collapsed in x:
// shown along the brick's column (world y 0 is the middle of the screen), its authored animation opens
// it, and it destroys itself 0.8 s after it was shown.
#pragma once

#include "game/playfield/OneShotEffect.h"

class UIEFColumnLaser : public OneShotEffect {
public:
    // A new effect from "Prefabs/UIEFColumnLaser" under parent; none (logged) when the template is missing.
    static UIEFColumnLaser* Creat(engine::Transform* parent);
    void ShowColumnLaserAnimtion(engine::Vector3 position);
};
