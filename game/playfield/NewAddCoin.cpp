#include "game/playfield/NewAddCoin.h"

#include "common/Define.h"
#include "engine/core/Log.h"
#include "game/data/DataUser.h"
#include "game/modes/UIGame.h"
#include "game/sound/Speaker.h"
#include "game/ui/UIControl.h"

NewAddCoin* NewAddCoin::Create(int type) { return CreateFromTemplate<NewAddCoin>("Prefabs/NewAddCoin", type, "item"); }

void NewAddCoin::Init(engine::Transform* parent, int row, int column) {
    PlaceInCell(parent, row, column);
    mRank = 1;
}

void NewAddCoin::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsBall(other)) AddCoinHit();
}

void NewAddCoin::AddCoinHit() {
    if (mRank <= 0) return;
    --mRank;
    Speaker::Instance()->PlayHitCoin();
    if (DataUser* user = DataUser::Instance()) user->AddCoin();
    UIControl* control = UIControl::gUIControl;
    if (control && control->mGameMode == static_cast<int>(GameMode::normal) && control->uiGame) {
        control->uiGame->UpdateDataState();
    }
    AddCoinDead();
}

void NewAddCoin::AddCoinDead() {
    if (gameObject()->IsDestroyed()) return;
    if (UIControl* control = UIControl::gUIControl) control->ShowAddCoinBreakEffect(transform()->position());
    LeaveBoard();
}
