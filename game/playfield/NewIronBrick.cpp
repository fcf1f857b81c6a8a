/*
 * Puts the block in its cell, then sizes its face and its collision shape from the cell size that
 * PlaceInCell returns.
 */
#include "game/playfield/NewIronBrick.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

NewIronBrick* NewIronBrick::Create(int type) {
    return CreateFromTemplate<NewIronBrick>("Prefabs/NewIronBrick", type, "brick");
}

void NewIronBrick::Init(engine::Transform* parent, int row, int column) {
    const float cell = PlaceInCell(parent, row, column);
    // One template serves both cell sizes: the block and its shape follow the cell.
    const float scale = cell / 100.f;
    transform()->SetSizeDelta({cell, cell});
    if (auto* face = GetComponent<engine::SpriteRenderer>()) face->SetSize({96 * scale, 96 * scale});
    // The shape is a little smaller than the face: a cell of 100 gives a face of 96 and a box of
    // 92, a cell of 50 gives 48 and 46.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetSize({92 * scale, 92 * scale});
}

void NewIronBrick::IronBrickDead() { LeaveBoard(); }
