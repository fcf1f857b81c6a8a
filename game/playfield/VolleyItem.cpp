/*
 * Drops any pending removal on reuse, and runs it on request.
 */
#include "game/playfield/VolleyItem.h"

void VolleyItem::OnReuse() {
    BoardItem::OnReuse();
    mUpdate = nullptr;
}

void VolleyItem::UpdateState() {
    if (mUpdate) mUpdate();
}
