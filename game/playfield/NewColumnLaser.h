// The column laser: every ball that passes through it fires its beam along its column, and every
// brick of the column among the newest nine rows takes one hit. Once used it stays for the rest of
// the volley and leaves its cell at the board's next floor move. Its beam rests collapsed to a line
// of no width.
#pragma once

#include "game/playfield/LaserItem.h"

namespace engine {
class TweenAnimation;
}
class NewBall;

class NewColumnLaser : public LaserItem {
public:
    engine::TweenAnimation* mColumnLaserAnimation = nullptr;

    static NewColumnLaser* Create(int type, engine::TemplatePool* pool = nullptr);
    void Init(engine::Transform* parent, int row, int column);
    void ColumnLaserHit(NewBall* ball);
    void ColumnLaserDead();
    void HideLaser();
    void ShowLaser();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReachDeadLine(FieldScreen* /*screen*/) override { ColumnLaserDead(); }
    void OnReuse() override;
};
