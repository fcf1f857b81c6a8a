// The horizontal beam of a row-laser brick, made for each use under the UI canvas collapsed in y:
// shown across the field at the brick's height (world x 0 is the middle of the screen), its authored
// animation opens it, and it destroys itself 0.8 s after it was shown.
#pragma once

#include "game/playfield/OneShotEffect.h"

class UIEFRowLaser : public OneShotEffect {
public:
    // A new effect from "Prefabs/UIEFRowLaser" under parent; none (logged) when the template is missing.
    static UIEFRowLaser* Creat(engine::Transform* parent);
    void ShowRowLaserAnimtion(engine::Vector3 position);
};
