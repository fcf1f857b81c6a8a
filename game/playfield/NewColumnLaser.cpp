/*
 * Fires a column beam for each passing ball. ColumnLaserHit flashes the beam, hits the bricks the
 * board lists and leaves the removal to a stored callback.
 */
#include "game/playfield/NewColumnLaser.h"

#include "engine/physics/Collider2D.h"
#include "game/playfield/FieldBoard.h"
#include "game/playfield/NewBall.h"
#include "game/sound/Speaker.h"

NewColumnLaser* NewColumnLaser::Create(int type, engine::TemplatePool* pool) {
    return CreateCollapsed<NewColumnLaser>("Prefabs/NewColumnLaser", type, pool);
}

void NewColumnLaser::Init(engine::Transform* parent, int row, int column) {
    PlaceInCell(parent, row, column);
    // Needs the cell set by PlaceInCell, since the beam's length follows the cell size.
    FitColumnBeam(mColumnLaserAnimation);
}

void NewColumnLaser::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsBall(other)) ColumnLaserHit(other->gameObject()->GetComponentInParent<NewBall>());
}

void NewColumnLaser::ColumnLaserHit(NewBall* /*ball*/) {
    Speaker::Instance()->PlayHitLaser();
    ShowLaser();
    if (FieldBoard* board = ActiveBoard()) {
        board->GetColumnBricks(mColumn, mHitBricks);
        HitBricks(mHitBricks);
    }
    // Removal waits, so further balls can fire the laser in the same volley; a repeated hit just
    // replaces the callback.
    mUpdate = [this] { ColumnLaserDead(); };
}

void NewColumnLaser::ColumnLaserDead() { LeaveBoard(); }

void NewColumnLaser::OnReuse() {
    LaserItem::OnReuse();
    // Restores the full size; HideLaser, called at the end of creation, folds the beam again.
    ResetBeam(mColumnLaserAnimation);
}

void NewColumnLaser::HideLaser() { CollapseColumnBeam(mColumnLaserAnimation); }

void NewColumnLaser::ShowLaser() { FlashColumnBeam(mColumnLaserAnimation); }
