/*
 * Passes a ball's contact from the trigger callback to the hit method, which gives the ball its
 * double life and stores the item's removal in mUpdate, so the item can serve further balls until
 * that action runs.
 */
#include "game/playfield/NewDoubleLife.h"

#include "engine/physics/Collider2D.h"
#include "game/playfield/NewBall.h"
#include "game/sound/Speaker.h"

NewDoubleLife* NewDoubleLife::Create(int type, engine::TemplatePool* pool) {
    return CreateFromTemplate<NewDoubleLife>("Prefabs/NewDoubleLife", type, "item", pool);
}

void NewDoubleLife::Init(engine::Transform* parent, int row, int column) { PlaceInCell(parent, row, column); }

void NewDoubleLife::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsBall(other)) return;
    if (NewBall* ball = other->gameObject()->GetComponentInParent<NewBall>()) DoubleLifeHit(ball);
}

void NewDoubleLife::DoubleLifeHit(NewBall* ball) {
    // A ball that already has one passes without a sound and does not mark the item as used.
    if (!ball || ball->isDoubleLife) return;
    Speaker::Instance()->PlayHitDoubleLife();
    ball->DoubleLife();
    mUpdate = [this] { DoubleLifeDead(); };
}

void NewDoubleLife::DoubleLifeDead() { LeaveBoard(); }
