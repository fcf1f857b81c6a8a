/*
 * Makes the blast at zero scale and shows it where asked.
 */
#include "game/playfield/UIEFBomb.h"

UIEFBomb* UIEFBomb::Creat(engine::Transform* parent) {
    return CreateCollapsed<UIEFBomb>("Prefabs/UIEFBomb", parent, {0, 0, 0});
}

void UIEFBomb::ShowBombAnimtion(engine::Vector3 position) { ShowAt(position); }
