#include "game/playfield/NewColumnLaser.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/data/LayerManager.h"
#include "game/playfield/Board.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/NewBrick.h"
#include "game/ui/UIControl.h"

NewColumnLaser* NewColumnLaser::Create(int type) {
    engine::GameObject* object = engine::Instantiate("Prefabs/NewColumnLaser");
    NewColumnLaser* item = object ? object->GetComponent<NewColumnLaser>() : nullptr;
    if (!item) {
        engine::Debug::LogError("no item template Prefabs/NewColumnLaser");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    item->HideLaser();
    item->mType = type;
    return item;
}

void NewColumnLaser::Init(engine::Transform* parent, int row, int column) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    mRow = row;
    mColumn = column;
    const float cell = mType == 1000 ? 100.f : 80.f;
    t->SetAnchoredPosition({cell * static_cast<float>(column), cell * static_cast<float>(row)});
    if (mColumnLaserAnimation) {
        if (auto* sprite = mColumnLaserAnimation->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetSize({sprite->size().x, cell * Board::LIVE_ROWS});
        }
    }
}

void NewColumnLaser::OnTriggerEnter2D(engine::Collider2D* other) {
    LayerManager* layers = LayerManager::Instance();
    if (!layers || !other || other->gameObject()->layer() != layers->LayerBall) return;
    ColumnLaserHit(other->gameObject()->GetComponentInParent<NewBall>());
}

void NewColumnLaser::ColumnLaserHit(NewBall* /*ball*/) {
    ShowLaser();
    UIControl* control = UIControl::gUIControl;
    if (Board* board = control ? control->ActiveBoard() : nullptr) {
        for (NewBrick* brick : board->GetColumnBricks(mColumn)) brick->BrickHit();
    }
    mUpdate = [this] { ColumnLaserDead(); };
}

void NewColumnLaser::ColumnLaserDead() {
    if (gameObject()->IsDestroyed()) return;
    UIControl* control = UIControl::gUIControl;
    if (Board* board = control ? control->ActiveBoard() : nullptr) board->RemoveOtherItem(mRow, mColumn);
    engine::Destroy(gameObject());
}

void NewColumnLaser::UpdateState() {
    if (mUpdate) mUpdate();
}

void NewColumnLaser::HideLaser() {
    if (mColumnLaserAnimation) mColumnLaserAnimation->transform()->SetLocalScale({0, 1, 1});
}

void NewColumnLaser::ShowLaser() {
    if (!mColumnLaserAnimation) return;
    // The beam runs along the rows that stand above the dead line.
    UIControl* control = UIControl::gUIControl;
    if (Board* board = control ? control->ActiveBoard() : nullptr) {
        const float cell = mType == 1000 ? 100.f : 80.f;
        const float middle = static_cast<float>(board->mCurrentFloorIndex) - (Board::LIVE_ROWS - 1) * 0.5f;
        mColumnLaserAnimation->transform()->SetLocalPosition({0, cell * (middle - static_cast<float>(mRow)), 0});
    }
    mColumnLaserAnimation->DORestart();
}
