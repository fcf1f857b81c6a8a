/*
 * Makes the beam with no height and shows it at the given y, ignoring the given x.
 */
#include "game/playfield/UIEFRowLaser.h"

UIEFRowLaser* UIEFRowLaser::Creat(engine::Transform* parent) {
    return CreateCollapsed<UIEFRowLaser>("Prefabs/UIEFRowLaser", parent, {1, 0, 1});
}

void UIEFRowLaser::ShowRowLaserAnimtion(engine::Vector3 position) { ShowAt({0, position.y, position.z}); }
