/*
 * Turns a ball's touch into one extra ball: the trigger leads to AddBallHit, which spends the
 * rank, credits the active screen and leaves burst and removal to AddBallDead.
 */
#include "game/playfield/NewAddBall.h"

#include "engine/core/Log.h"
#include "game/playfield/FieldHost.h"
#include "game/playfield/FieldScreen.h"
#include "game/sound/Speaker.h"

NewAddBall* NewAddBall::Create(int type, engine::TemplatePool* pool) {
    return CreateFromTemplate<NewAddBall>("Prefabs/NewAddBall", type, "item", pool);
}

void NewAddBall::Init(engine::Transform* parent, int row, int column) {
    PlaceInCell(parent, row, column);
    mRank = 1;
}

void NewAddBall::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsBall(other)) AddBallHit();
}

void NewAddBall::AddBallHit() {
    // A second ball touching the pickup finds rank 0 and gains nothing.
    if (mRank <= 0) return;
    --mRank;
    Speaker::Instance()->PlayHitBall();
    if (FieldScreen* screen = ActiveScreen()) {
        screen->AddBall();
    } else {
        engine::Debug::LogWarning("an extra ball with no screen to take it");
    }
    AddBallDead();
}

void NewAddBall::AddBallDead() {
    if (gameObject()->IsDestroyed()) return;
    // The burst takes its position while the item still stands in its cell.
    if (FieldHost* host = Host()) host->ShowAddBallBreakEffect(transform()->position());
    LeaveBoard();
}
