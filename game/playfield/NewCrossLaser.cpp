/*
 * Fires a row and a column beam together for each passing ball. CrossLaserHit flashes both, gives
 * the bricks the board lists for the cross one hit each and stores the removal for later.
 */
#include "game/playfield/NewCrossLaser.h"

#include "engine/physics/Collider2D.h"
#include "game/playfield/FieldBoard.h"
#include "game/playfield/NewBall.h"
#include "game/sound/Speaker.h"

NewCrossLaser* NewCrossLaser::Create(int type, engine::TemplatePool* pool) {
    return CreateCollapsed<NewCrossLaser>("Prefabs/NewCrossLaser", type, pool);
}

void NewCrossLaser::Init(engine::Transform* parent, int row, int column) {
    PlaceInCell(parent, row, column);
    FitColumnBeam(mColumnLaserAnimation);
    FitRowBeam(mRowLaserAnimation);
}

void NewCrossLaser::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsBall(other)) CrossLaserHit(other->gameObject()->GetComponentInParent<NewBall>());
}

void NewCrossLaser::CrossLaserHit(NewBall* /*ball*/) {
    Speaker::Instance()->PlayHitLaser();
    ShowLaser();
    if (FieldBoard* board = ActiveBoard()) {
        // Refills the member list, so its storage is reused from hit to hit.
        board->GetCrossBricks(mRow, mColumn, mHitBricks);
        HitBricks(mHitBricks);
    }
    // Set again by each ball; the laser stays in its cell until the callback runs.
    mUpdate = [this] { CrossLaserDead(); };
}

void NewCrossLaser::CrossLaserDead() { LeaveBoard(); }

void NewCrossLaser::OnReuse() {
    LaserItem::OnReuse();
    // Both beams regain position and scale, as either may have been left changed by the last use.
    ResetBeam(mRowLaserAnimation);
    ResetBeam(mColumnLaserAnimation);
}

void NewCrossLaser::HideLaser() {
    // The row beam loses its height and the column beam its width, so each rests as a line along
    // its own direction.
    CollapseRowBeam(mRowLaserAnimation);
    CollapseColumnBeam(mColumnLaserAnimation);
}

void NewCrossLaser::ShowLaser() {
    FlashRowBeam(mRowLaserAnimation);
    // The column beam is also moved to the current live rows; the row beam keeps the place Init
    // gave it.
    FlashColumnBeam(mColumnLaserAnimation);
}
