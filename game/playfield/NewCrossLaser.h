// The cross laser: every ball that passes through it fires both beams, and every brick of its row and
// of its column among the newest nine rows takes one hit (a brick in both only once). Once used it
// stays for the rest of the volley and leaves its cell at the board's next floor move.
#pragma once

#include "game/playfield/LaserItem.h"

namespace engine {
class TweenAnimation;
}
class NewBall;

class NewCrossLaser : public LaserItem {
public:
    engine::TweenAnimation* mRowLaserAnimation = nullptr;
    engine::TweenAnimation* mColumnLaserAnimation = nullptr;

    static NewCrossLaser* Create(int type, engine::TemplatePool* pool = nullptr);
    void Init(engine::Transform* parent, int row, int column);
    void CrossLaserHit(NewBall* ball);
    void CrossLaserDead();
    void HideLaser();
    void ShowLaser();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReachDeadLine(FieldScreen* /*screen*/) override { CrossLaserDead(); }
    void OnReuse() override;
};
