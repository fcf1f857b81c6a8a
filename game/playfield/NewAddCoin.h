// The coin pickup: the first ball that passes through it collects it for one coin. It bursts and
// leaves its cell at once, also when it reaches the dead line (then without the coin).
#pragma once

#include "game/playfield/BoardItem.h"

class NewAddCoin : public BoardItem {
public:
    int mRank = 1;  // 1 while it can be collected, 0 once it was

    static NewAddCoin* Create(int type, engine::TemplatePool* pool = nullptr);
    void Init(engine::Transform* parent, int row, int column);
    void AddCoinHit();
    void AddCoinDead();

    void OnReuse() override {
        BoardItem::OnReuse();
        mRank = 1;
    }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReachDeadLine(FieldScreen* /*screen*/) override { AddCoinDead(); }
};
