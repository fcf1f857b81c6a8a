/*
 * Turns a ball's touch into one coin: AddCoinHit spends the rank, pays the user and refreshes the
 * screen, then AddCoinDead shows the burst and removes the item.
 */
#include "game/playfield/NewAddCoin.h"

#include "game/data/DataUser.h"
#include "game/playfield/FieldHost.h"
#include "game/playfield/FieldScreen.h"
#include "game/sound/Speaker.h"

NewAddCoin* NewAddCoin::Create(int type, engine::TemplatePool* pool) {
    return CreateFromTemplate<NewAddCoin>("Prefabs/NewAddCoin", type, "item", pool);
}

void NewAddCoin::Init(engine::Transform* parent, int row, int column) {
    PlaceInCell(parent, row, column);
    mRank = 1;
}

void NewAddCoin::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsBall(other)) AddCoinHit();
}

void NewAddCoin::AddCoinHit() {
    // The rank drops before the payout, so a second touch pays nothing.
    if (mRank <= 0) return;
    --mRank;
    Speaker::Instance()->PlayHitCoin();
    if (DataUser* user = DataUser::Instance()) user->AddCoin();
    // Told after the coin is added, so that the screen shows the new balance.
    if (FieldScreen* screen = ActiveScreen()) screen->UpdateDataState();
    AddCoinDead();
}

void NewAddCoin::AddCoinDead() {
    if (gameObject()->IsDestroyed()) return;
    if (FieldHost* host = Host()) host->ShowAddCoinBreakEffect(transform()->position());
    LeaveBoard();
}
