// The faker item: every ball not yet split that passes through it is split in two at the item.
// Once used it stays for the rest of the volley and leaves its cell at the board's next floor move.
#pragma once

#include "common/Callback.h"
#include "engine/core/GameObject.h"

class NewBall;

class NewFaker : public engine::Component {
public:
    int mRow = 0;
    int mColumn = 0;
    Callback mUpdate;  // the pending removal, set at the first use
    int mType = 1000;

    static NewFaker* Create(int type);
    void Init(engine::Transform* parent, int row, int column);
    void FakerHit(NewBall* ball);
    void FakerDead();
    void UpdateState();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
