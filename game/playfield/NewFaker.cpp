#include "game/playfield/NewFaker.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/data/LayerManager.h"
#include "game/playfield/Board.h"
#include "game/playfield/NewBall.h"
#include "game/ui/UIControl.h"

NewFaker* NewFaker::Create(int type) {
    engine::GameObject* object = engine::Instantiate("Prefabs/NewFaker");
    NewFaker* item = object ? object->GetComponent<NewFaker>() : nullptr;
    if (!item) {
        engine::Debug::LogError("no item template Prefabs/NewFaker");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    item->mType = type;
    return item;
}

void NewFaker::Init(engine::Transform* parent, int row, int column) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    mRow = row;
    mColumn = column;
    const float cell = mType == 1000 ? 100.f : 80.f;
    t->SetAnchoredPosition({cell * static_cast<float>(column), cell * static_cast<float>(row)});
}

void NewFaker::OnTriggerEnter2D(engine::Collider2D* other) {
    LayerManager* layers = LayerManager::Instance();
    if (!layers || !other || other->gameObject()->layer() != layers->LayerBall) return;
    if (NewBall* ball = other->gameObject()->GetComponentInParent<NewBall>()) FakerHit(ball);
}

void NewFaker::FakerHit(NewBall* ball) {
    if (!ball || ball->isFaker) return;
    // Both halves leave from the item's centre.
    engine::Vector3 at = transform()->position();
    at.z = ball->transform()->position().z;
    ball->transform()->SetPosition(at);
    ball->CreateFaker();
    mUpdate = [this] { FakerDead(); };
}

void NewFaker::FakerDead() {
    if (gameObject()->IsDestroyed()) return;
    UIControl* control = UIControl::gUIControl;
    if (Board* board = control ? control->ActiveBoard() : nullptr) board->RemoveOtherItem(mRow, mColumn);
    engine::Destroy(gameObject());
}

void NewFaker::UpdateState() {
    if (mUpdate) mUpdate();
}
