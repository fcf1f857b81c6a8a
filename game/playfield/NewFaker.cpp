/*
 * Moves a touching ball to the item's centre, has it split there, and stores the item's removal in
 * mUpdate to be run later.
 */
#include "game/playfield/NewFaker.h"

#include "engine/physics/Collider2D.h"
#include "game/playfield/NewBall.h"
#include "game/sound/Speaker.h"

NewFaker* NewFaker::Create(int type, engine::TemplatePool* pool) {
    return CreateFromTemplate<NewFaker>("Prefabs/NewFaker", type, "item", pool);
}

void NewFaker::Init(engine::Transform* parent, int row, int column) { PlaceInCell(parent, row, column); }

void NewFaker::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsBall(other)) return;
    if (NewBall* ball = other->gameObject()->GetComponentInParent<NewBall>()) FakerHit(ball);
}

void NewFaker::FakerHit(NewBall* ball) {
    // A ball already marked isFaker is neither moved nor split, and does not use the item up.
    if (!ball || ball->isFaker) return;
    Speaker::Instance()->PlayHitFaker();
    // Both halves leave from the item's centre.
    engine::Vector3 at = transform()->position();
    at.z = ball->transform()->position().z;
    // Moved before the split, because Player::CreateFakerBall places the clone where the ball
    // stands at that moment. Only x and y come from the item; the ball keeps its own depth.
    ball->transform()->SetPosition(at);
    ball->CreateFaker();
    mUpdate = [this] { FakerDead(); };
}

void NewFaker::FakerDead() { LeaveBoard(); }
