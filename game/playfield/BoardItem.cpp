/*
 * Puts a cell object into the grid and takes it out again. Placement stores the row and column
 * that LeaveBoard later reports to the active board, so both ends rely on the same pair. Removal
 * ends in Discard, which picks the pool or destruction.
 */
#include "game/playfield/BoardItem.h"

#include "engine/physics/Collider2D.h"
#include "game/data/LayerManager.h"
#include "game/playfield/FieldBoard.h"
#include "game/playfield/FieldHost.h"

float BoardItem::PlaceInCell(engine::Transform* parent, int row, int column) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    mRow = row;
    mColumn = column;
    const float cell = CellSize();
    // Set last, over the zeroed pose: row 2, column 3 with 100-unit cells gives (300, 200).
    t->SetAnchoredPosition({cell * static_cast<float>(column), cell * static_cast<float>(row)});
    return cell;
}

bool BoardItem::IsBall(const engine::GameObject* object) {
    LayerManager* layers = LayerManager::Instance();
    return layers && object && object->layer() == layers->LayerBall;
}

bool BoardItem::IsBall(const engine::Collider2D* other) { return other && IsBall(other->gameObject()); }

FieldHost* BoardItem::Host() { return FieldHost::Current(); }

FieldBoard* BoardItem::ActiveBoard() { return ActiveFieldBoard(); }

FieldScreen* BoardItem::ActiveScreen() { return ActiveFieldScreen(); }

void BoardItem::LeaveBoard() {
    if (gameObject()->IsDestroyed()) return;
    // Reported before Discard, while mRow and mColumn still name this cell.
    if (FieldBoard* board = ActiveBoard()) board->RemoveOtherItem(mRow, mColumn);
    Discard();
}

void BoardItem::Discard() {
    if (mPool) {
        mPool->Give(gameObject(), mTemplatePath);
    } else {
        engine::Destroy(gameObject());
    }
}

// mType is not reset here because CreateFromTemplate sets it after the take.
void BoardItem::OnReuse() {
    engine::Transform* t = transform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(0);
    t->SetLocalScale({1, 1, 1});
    mRow = 0;
    mColumn = 0;
}
