#include "game/playfield/NewDoubleLife.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/data/LayerManager.h"
#include "game/playfield/Board.h"
#include "game/playfield/NewBall.h"
#include "game/ui/UIControl.h"

NewDoubleLife* NewDoubleLife::Create(int type) {
    engine::GameObject* object = engine::Instantiate("Prefabs/NewDoubleLife");
    NewDoubleLife* item = object ? object->GetComponent<NewDoubleLife>() : nullptr;
    if (!item) {
        engine::Debug::LogError("no item template Prefabs/NewDoubleLife");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    item->mType = type;
    return item;
}

void NewDoubleLife::Init(engine::Transform* parent, int row, int column) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    mRow = row;
    mColumn = column;
    const float cell = mType == 1000 ? 100.f : 80.f;
    t->SetAnchoredPosition({cell * static_cast<float>(column), cell * static_cast<float>(row)});
}

void NewDoubleLife::OnTriggerEnter2D(engine::Collider2D* other) {
    LayerManager* layers = LayerManager::Instance();
    if (!layers || !other || other->gameObject()->layer() != layers->LayerBall) return;
    if (NewBall* ball = other->gameObject()->GetComponentInParent<NewBall>()) DoubleLifeHit(ball);
}

void NewDoubleLife::DoubleLifeHit(NewBall* ball) {
    if (!ball || ball->isDoubleLife) return;
    ball->DoubleLife();
    mUpdate = [this] { DoubleLifeDead(); };
}

void NewDoubleLife::DoubleLifeDead() {
    if (gameObject()->IsDestroyed()) return;
    UIControl* control = UIControl::gUIControl;
    if (Board* board = control ? control->ActiveBoard() : nullptr) board->RemoveOtherItem(mRow, mColumn);
    engine::Destroy(gameObject());
}

void NewDoubleLife::UpdateState() {
    if (mUpdate) mUpdate();
}
