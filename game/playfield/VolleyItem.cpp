#include "game/playfield/VolleyItem.h"

void VolleyItem::UpdateState() {
    if (mUpdate) mUpdate();
}
