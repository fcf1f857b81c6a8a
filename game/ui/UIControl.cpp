#include "game/ui/UIControl.h"

#include "ads/AdConfig.h"
#include "common/Define.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/modes/UIGame.h"
#include "game/playfield/UIEFBomb.h"
#include "game/playfield/UIEFColumnLaser.h"
#include "game/playfield/UIEFRowLaser.h"
#include "game/playfield/WidgetPool.h"
#include "services/AnalyticsManager.h"

using engine::Color;
using engine::Vector3;

namespace {

void PlaceBurst(engine::GameObject* burst, Vector3 position) {
    if (burst) burst->transform()->SetPosition(position);
}

// A woken burst fires at its first step, so colouring it now is enough.
void RecolourBurst(engine::GameObject* burst, Color color) {
    if (!burst) return;
    for (engine::ParticleSystem* ps : burst->GetComponentsInChildren<engine::ParticleSystem>()) ps->startColor = color;
}

}  // namespace

void UIControl::Awake() { SignIn(this); }

void UIControl::StartServices() {
    // The remote configuration, then analytics, as the start-up manager of the services will order
    // them; until it is part of the game, the root controller starts them itself.
    AdConfig::Instance()->Init();
    AnalyticsManager::Instance()->Init();
}

void UIControl::Start() {
    gUIControl = this;
    StartServices();
    mBallSpeed = DEFAULT_BALL_SPEED;
    mSkins = engine::Sprite::LoadAll("Textures/Skin");
    WidgetPool::Instance()->Init();
    if (uiGame) {
        mGameMode = static_cast<int>(GameMode::normal);
        uiGame->InitWidgets();
        uiGame->Show(true);
    }
}

void UIControl::OnDestroy() {
    if (gUIControl == this) gUIControl = nullptr;
    SignOut(this);
}

FieldScreen* UIControl::ScreenOf(GameMode mode) const {
    switch (mode) {
        case GameMode::normal:
            return uiGame;
        case GameMode::daily:
        case GameMode::rotate:
            break;  // the daily and one-shot screens are not part of this build yet
    }
    return nullptr;
}

BoardScreen* UIControl::EndlessScreen() const { return uiGame; }

void UIControl::ShowBrickBreakEffect(Vector3 position, Color color) {
    engine::GameObject* burst = WidgetPool::Instance()->PopBrickBreakEffect();
    PlaceBurst(burst, position);
    RecolourBurst(burst, color);
}

void UIControl::ShowBrickBreakChallengeEffect(Vector3 position, Color color) {
    engine::GameObject* burst = WidgetPool::Instance()->PopBrickBreakChallengeEffect();
    PlaceBurst(burst, position);
    RecolourBurst(burst, color);
}

void UIControl::ShowAddBallBreakEffect(Vector3 position) {
    PlaceBurst(WidgetPool::Instance()->PopAddBallBreakEffect(), position);
}

void UIControl::ShowAddCoinBreakEffect(Vector3 position) {
    PlaceBurst(WidgetPool::Instance()->PopAddCoinBreakEffect(), position);
}

void UIControl::ShowBomb(Vector3 position) {
    if (UIEFBomb* bomb = UIEFBomb::Creat(canvas)) bomb->ShowBombAnimtion(position);
}

void UIControl::ShowRowLaserEffect(Vector3 position) {
    if (UIEFRowLaser* beam = UIEFRowLaser::Creat(canvas)) beam->ShowRowLaserAnimtion(position);
}

void UIControl::ShowColumnEffect(Vector3 position) {
    if (UIEFColumnLaser* beam = UIEFColumnLaser::Creat(canvas)) beam->ShowColumnLaserAnimtion(position);
}

void UIControl::ShowCrossLaserEffert(Vector3 position) {
    ShowRowLaserEffect(position);
    ShowColumnEffect(position);
}
