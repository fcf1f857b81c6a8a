// The extra-ball pickup: the first ball that passes through it collects it, and the next volley of
// the active mode has one ball more. It bursts and leaves its cell at once, also when it reaches the
// dead line (then without the ball).
#pragma once

#include "game/playfield/BoardItem.h"

class NewAddBall : public BoardItem {
public:
    int mRank = 1;  // 1 while it can be collected, 0 once it was

    static NewAddBall* Create(int type, engine::TemplatePool* pool = nullptr);
    void Init(engine::Transform* parent, int row, int column);
    void AddBallHit();
    void AddBallDead();

    void OnReuse() override {
        BoardItem::OnReuse();
        mRank = 1;
    }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReachDeadLine(FieldScreen* /*screen*/) override { AddBallDead(); }
};
