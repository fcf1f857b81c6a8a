// The unbreakable block of the one-shot levels: no number, takes no hits; balls bounce off its
// collision shape. It leaves only when its board is cleared.
#pragma once

#include "engine/core/GameObject.h"

class NewIronBrick : public engine::Component {
public:
    int mRow = 0;
    int mColumn = 0;
    int mType = 1000;

    static NewIronBrick* Create(int type);
    void Init(engine::Transform* parent, int row, int column);
    // Clears its cell on the active board and destroys it; the game never calls it.
    void IronBrickDead();
};
