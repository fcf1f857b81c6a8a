// The double-life item: every ball without a double life that passes through it takes one (one
// bounce back from the bottom). Once used it stays for the rest of the volley and leaves its cell at
// the board's next floor move; unused, it stays on the board.
#pragma once

#include "game/playfield/VolleyItem.h"

class NewBall;

class NewDoubleLife : public VolleyItem {
public:
    static NewDoubleLife* Create(int type, engine::TemplatePool* pool = nullptr);
    void Init(engine::Transform* parent, int row, int column);
    void DoubleLifeHit(NewBall* ball);
    void DoubleLifeDead();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ReachDeadLine(FieldScreen* /*screen*/) override { DoubleLifeDead(); }
};
