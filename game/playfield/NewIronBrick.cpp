#include "game/playfield/NewIronBrick.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/playfield/Board.h"
#include "game/ui/UIControl.h"

NewIronBrick* NewIronBrick::Create(int type) {
    engine::GameObject* object = engine::Instantiate("Prefabs/NewIronBrick");
    NewIronBrick* brick = object ? object->GetComponent<NewIronBrick>() : nullptr;
    if (!brick) {
        engine::Debug::LogError("no brick template Prefabs/NewIronBrick");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    brick->mType = type;
    return brick;
}

void NewIronBrick::Init(engine::Transform* parent, int row, int column) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    mRow = row;
    mColumn = column;
    const float cell = mType == 1000 ? 100.f : 80.f;
    t->SetAnchoredPosition({cell * static_cast<float>(column), cell * static_cast<float>(row)});
    // One template serves both cell sizes: the block and its shape follow the cell.
    const float scale = cell / 100.f;
    t->SetSizeDelta({cell, cell});
    if (auto* face = GetComponent<engine::SpriteRenderer>()) face->SetSize({96 * scale, 96 * scale});
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetSize({92 * scale, 92 * scale});
}

void NewIronBrick::IronBrickDead() {
    if (gameObject()->IsDestroyed()) return;
    UIControl* control = UIControl::gUIControl;
    if (Board* board = control ? control->ActiveBoard() : nullptr) board->RemoveOtherItem(mRow, mColumn);
    engine::Destroy(gameObject());
}
