// The row laser: every ball that passes through it fires its beam along its row, and every brick of
// the row takes one hit. Once used it stays for the rest of the volley and leaves its cell at the
// board's next floor move. Its beam rests collapsed to a line of no height.
#pragma once

#include "common/Callback.h"
#include "engine/core/GameObject.h"

namespace engine {
class TweenAnimation;
}
class NewBall;

class NewRowlaser : public engine::Component {
public:
    engine::TweenAnimation* mRowLaserAnimation = nullptr;
    int mRow = 0;
    int mColumn = 0;
    Callback mUpdate;  // the pending removal, set at the first use
    int mType = 1000;

    static NewRowlaser* Create(int type);
    void Init(engine::Transform* parent, int row, int column);
    void RowLaserHit(NewBall* ball);
    void RowLaserDead();
    void UpdateState();
    void HideLaser();
    void ShowLaser();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
