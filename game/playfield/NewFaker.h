// The faker item: every ball not yet split that passes through it is split in two at the item.
// Once used it stays for the rest of the volley and leaves its cell at the board's next floor move.
#pragma once

#include "game/playfield/VolleyItem.h"

class NewBall;

class NewFaker : public VolleyItem {
public:
    static NewFaker* Create(int type, engine::TemplatePool* pool = nullptr);
    void Init(engine::Transform* parent, int row, int column);
    void FakerHit(NewBall* ball);
    void FakerDead();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReachDeadLine(FieldScreen* /*screen*/) override { FakerDead(); }
};
