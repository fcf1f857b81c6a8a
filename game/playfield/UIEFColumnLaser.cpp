/*
 * Makes the beam with no width and shows it at the given x, ignoring the given y.
 */
#include "game/playfield/UIEFColumnLaser.h"

UIEFColumnLaser* UIEFColumnLaser::Creat(engine::Transform* parent) {
    return CreateCollapsed<UIEFColumnLaser>("Prefabs/UIEFColumnLaser", parent, {0, 1, 1});
}

void UIEFColumnLaser::ShowColumnLaserAnimtion(engine::Vector3 position) { ShowAt({position.x, 0, position.z}); }
