// The unbreakable block of the one-shot levels: no number, takes no hits; balls bounce off its
// collision shape. It leaves only when its board is cleared.
#pragma once

#include "game/playfield/BoardItem.h"

class NewIronBrick : public BoardItem {
public:
    static NewIronBrick* Create(int type);
    void Init(engine::Transform* parent, int row, int column);
    // Clears its cell on the active board and destroys it; the game never calls it.
    void IronBrickDead();
};
