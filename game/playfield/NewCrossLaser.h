// The cross laser: every ball that passes through it fires both beams, and every brick of its row and
// of its column among the newest nine rows takes one hit (a brick in both only once). Once used it
// stays for the rest of the volley and leaves its cell at the board's next floor move.
#pragma once

#include "common/Callback.h"
#include "engine/core/GameObject.h"

namespace engine {
class TweenAnimation;
}
class NewBall;

class NewCrossLaser : public engine::Component {
public:
    engine::TweenAnimation* mRowLaserAnimation = nullptr;
    engine::TweenAnimation* mColumnLaserAnimation = nullptr;
    int mRow = 0;
    int mColumn = 0;
    Callback mUpdate;  // the pending removal, set at the first use
    int mType = 1000;

    static NewCrossLaser* Create(int type);
    void Init(engine::Transform* parent, int row, int column);
    void CrossLaserHit(NewBall* ball);
    void CrossLaserDead();
    void UpdateState();
    void HideLaser();
    void ShowLaser();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
