#include "game/playfield/NewAddBall.h"

#include "common/Define.h"
#include "engine/core/Log.h"
#include "game/modes/UIGame.h"
#include "game/sound/Speaker.h"
#include "game/ui/UIControl.h"

NewAddBall* NewAddBall::Create(int type) { return CreateFromTemplate<NewAddBall>("Prefabs/NewAddBall", type, "item"); }

void NewAddBall::Init(engine::Transform* parent, int row, int column) {
    PlaceInCell(parent, row, column);
    mRank = 1;
}

void NewAddBall::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsBall(other)) AddBallHit();
}

void NewAddBall::AddBallHit() {
    if (mRank <= 0) return;
    --mRank;
    Speaker::Instance()->PlayHitBall();
    UIControl* control = UIControl::gUIControl;
    if (control && control->mGameMode == static_cast<int>(GameMode::normal) && control->uiGame) {
        ++control->uiGame->mCurrentBallsNum;
    } else {
        engine::Debug::LogWarning("an extra ball with no endless screen to take it");
    }
    AddBallDead();
}

void NewAddBall::AddBallDead() {
    if (gameObject()->IsDestroyed()) return;
    if (UIControl* control = UIControl::gUIControl) control->ShowAddBallBreakEffect(transform()->position());
    LeaveBoard();
}
