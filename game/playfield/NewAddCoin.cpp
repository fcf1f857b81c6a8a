#include "game/playfield/NewAddCoin.h"

#include "common/Define.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/data/DataUser.h"
#include "game/data/LayerManager.h"
#include "game/modes/UIGame.h"
#include "game/playfield/Board.h"
#include "game/ui/UIControl.h"

NewAddCoin* NewAddCoin::Create(int type) {
    engine::GameObject* object = engine::Instantiate("Prefabs/NewAddCoin");
    NewAddCoin* item = object ? object->GetComponent<NewAddCoin>() : nullptr;
    if (!item) {
        engine::Debug::LogError("no item template Prefabs/NewAddCoin");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    item->mType = type;
    return item;
}

void NewAddCoin::Init(engine::Transform* parent, int row, int column) {
    engine::Transform* t = transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    mRow = row;
    mColumn = column;
    mRank = 1;
    const float cell = mType == 1000 ? 100.f : 80.f;
    t->SetAnchoredPosition({cell * static_cast<float>(column), cell * static_cast<float>(row)});
}

void NewAddCoin::OnTriggerEnter2D(engine::Collider2D* other) {
    LayerManager* layers = LayerManager::Instance();
    if (layers && other && other->gameObject()->layer() == layers->LayerBall) AddCoinHit();
}

void NewAddCoin::AddCoinHit() {
    if (mRank <= 0) return;
    --mRank;
    if (DataUser* user = DataUser::Instance()) user->AddCoin();
    UIControl* control = UIControl::gUIControl;
    if (control && control->mGameMode == static_cast<int>(GameMode::normal) && control->uiGame) {
        control->uiGame->UpdateDataState();
    }
    AddCoinDead();
}

void NewAddCoin::AddCoinDead() {
    if (gameObject()->IsDestroyed()) return;
    UIControl* control = UIControl::gUIControl;
    if (control) control->ShowAddCoinBreakEffect(transform()->position());
    if (Board* board = control ? control->ActiveBoard() : nullptr) board->RemoveOtherItem(mRow, mColumn);
    engine::Destroy(gameObject());
}
