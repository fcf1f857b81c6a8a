/*
 * Answers a ball's contact by flashing the beam and hitting the bricks the active board lists for
 * the item's row, then stores the removal in mUpdate. The beam is fitted when the item is placed
 * and reset when it is reused.
 */
#include "game/playfield/NewRowlaser.h"

#include "engine/physics/Collider2D.h"
#include "game/playfield/FieldBoard.h"
#include "game/playfield/NewBall.h"
#include "game/sound/Speaker.h"

NewRowlaser* NewRowlaser::Create(int type, engine::TemplatePool* pool) {
    return CreateCollapsed<NewRowlaser>("Prefabs/NewRowlaser", type, pool);
}

void NewRowlaser::Init(engine::Transform* parent, int row, int column) {
    PlaceInCell(parent, row, column);
    FitRowBeam(mRowLaserAnimation);
}

void NewRowlaser::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsBall(other)) RowLaserHit(other->gameObject()->GetComponentInParent<NewBall>());
}

// The ball is not looked at, so the laser fires even when the parent lookup found none.
void NewRowlaser::RowLaserHit(NewBall* /*ball*/) {
    Speaker::Instance()->PlayHitLaser();
    ShowLaser();
    // Without an active board the sound and the flash still play, but no brick is hit.
    if (FieldBoard* board = ActiveBoard()) {
        board->GetRowBricks(mRow, mHitBricks);
        HitBricks(mHitBricks);
    }
    // Each hit replaces the stored action with the same one, so many hits still leave a single
    // removal.
    mUpdate = [this] { RowLaserDead(); };
}

void NewRowlaser::RowLaserDead() { LeaveBoard(); }

void NewRowlaser::OnReuse() {
    LaserItem::OnReuse();
    ResetBeam(mRowLaserAnimation);
}

void NewRowlaser::HideLaser() { CollapseRowBeam(mRowLaserAnimation); }

void NewRowlaser::ShowLaser() { FlashRowBeam(mRowLaserAnimation); }
