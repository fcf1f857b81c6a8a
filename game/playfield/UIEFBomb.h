// The blast of a bomb brick, made for each use under the UI canvas with a collapsed scale: its
// authored animation expands it, and it destroys itself 0.8 s after it was shown.
#pragma once

#include "game/playfield/OneShotEffect.h"

class UIEFBomb : public OneShotEffect {
public:
    // A new effect from "Prefabs/UIEFBomb" under parent; none (logged) when the template is missing.
    static UIEFBomb* Creat(engine::Transform* parent);
    void ShowBombAnimtion(engine::Vector3 position);
};
