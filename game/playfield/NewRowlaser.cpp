#include "game/playfield/NewRowlaser.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/data/LayerManager.h"
#include "game/playfield/Board.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewBrick.h"
#include "game/ui/UIControl.h"

NewRowlaser* NewRowlaser::Create(int type) {
    engine::GameObject* object = engine::Instantiate("Prefabs/NewRowlaser");
    NewRowlaser* item = object ? object->GetComponent<NewRowlaser>() : nullptr;
    if (!item) {
        engine::Debug::LogError("no item template Prefabs/NewRowlaser");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    item->HideLaser();
    item->mType = type;
    return item;
}

void NewRowlaser::Init(engine::Transform* parent, int row, int column) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    mRow = row;
    mColumn = column;
    const float cell = mType == 1000 ? 100.f : 80.f;
    t->SetAnchoredPosition({cell * static_cast<float>(column), cell * static_cast<float>(row)});
    // The beam spans the whole row, whichever column the laser stands in.
    if (mRowLaserAnimation) {
        engine::Transform* beam = mRowLaserAnimation->transform();
        beam->SetLocalPosition({cell * static_cast<float>(Board::COLUMN_NUM - 1 - 2 * column) * 0.5f, 0, 0});
        if (auto* sprite = beam->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetSize({cell * Board::COLUMN_NUM, sprite->size().y});
        }
    }
}

void NewRowlaser::OnTriggerEnter2D(engine::Collider2D* other) {
    LayerManager* layers = LayerManager::Instance();
    if (!layers || !other || other->gameObject()->layer() != layers->LayerBall) return;
    RowLaserHit(other->gameObject()->GetComponentInParent<NewBall>());
}

void NewRowlaser::RowLaserHit(NewBall* /*ball*/) {
    ShowLaser();
    UIControl* control = UIControl::gUIControl;
    if (Board* board = control ? control->ActiveBoard() : nullptr) {
        for (NewBrick* brick : board->GetRowBricks(mRow)) brick->BrickHit();
    }
    mUpdate = [this] { RowLaserDead(); };
}

void NewRowlaser::RowLaserDead() {
    if (gameObject()->IsDestroyed()) return;
    UIControl* control = UIControl::gUIControl;
    if (Board* board = control ? control->ActiveBoard() : nullptr) board->RemoveOtherItem(mRow, mColumn);
    engine::Destroy(gameObject());
}

void NewRowlaser::UpdateState() {
    if (mUpdate) mUpdate();
}

void NewRowlaser::HideLaser() {
    if (mRowLaserAnimation) mRowLaserAnimation->transform()->SetLocalScale({1, 0, 1});
}

void NewRowlaser::ShowLaser() {
    if (mRowLaserAnimation) mRowLaserAnimation->DORestart();
}
