// The row laser: every ball that passes through it fires its beam along its row, and every brick of
// the row takes one hit. Once used it stays for the rest of the volley and leaves its cell at the
// board's next floor move. Its beam rests collapsed to a line of no height.
#pragma once

#include "game/playfield/LaserItem.h"

namespace engine {
class TweenAnimation;
}
class NewBall;

class NewRowlaser : public LaserItem {
public:
    engine::TweenAnimation* mRowLaserAnimation = nullptr;

    static NewRowlaser* Create(int type, engine::TemplatePool* pool = nullptr);
    void Init(engine::Transform* parent, int row, int column);
    void RowLaserHit(NewBall* ball);
    void RowLaserDead();
    void HideLaser();
    void ShowLaser();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReachDeadLine(FieldScreen* /*screen*/) override { RowLaserDead(); }
    void OnReuse() override;
};
