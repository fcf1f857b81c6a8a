// An item that, once a ball has used it, stays for the rest of the volley and leaves its cell at the
// board's next floor move: its first use sets the pending removal, which the board runs through
// UpdateState when it moves the floor.
#pragma once

#include "common/Callback.h"
#include "game/playfield/BoardItem.h"

class VolleyItem : public BoardItem {
public:
    Callback mUpdate;  // the pending removal, set at the first use

    void UpdateState();
    void OnRecycle() override { mUpdate = nullptr; }
    void OnReuse() override;
};
