#include "game/ui/UIControl.h"

#include <string>

#include "common/Define.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/data/DataCsvReader.h"
#include "game/data/DataLevelManager.h"
#include "game/modes/UIGame.h"
#include "game/modes/UIGameOneShot.h"
#include "game/modes/UIOneShotWin.h"
#include "game/modes/UITipOneShot.h"
#include "game/playfield/UIEFBomb.h"
#include "game/playfield/UIEFColumnLaser.h"
#include "game/playfield/UIEFRowLaser.h"
#include "game/playfield/WidgetPool.h"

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

void UIControl::Start() {
    gUIControl = this;
    mBallSpeed = DEFAULT_BALL_SPEED;
    mSkins = engine::Sprite::LoadAll("Textures/Skin");
    WidgetPool::Instance()->Init();
    InitLevelType_100();
    InitLevelValue_100();
    InitLevelConfig_100();
    if (uiGameOneshot) uiGameOneshot->InitWidgets();
    if (uiGame) uiGame->InitWidgets();
    OpenGameMode(mOpeningMode);
}

void UIControl::OpenGameMode(GameMode mode) {
    // Every game screen is a dialog.
    auto* screen = dynamic_cast<UIDialog*>(ScreenOf(mode));
    if (!screen) {
        engine::Debug::LogWarning("no screen to open for game mode " + std::to_string(static_cast<int>(mode)));
        return;
    }
    mGameMode = static_cast<int>(mode);
    screen->Show(true);
}

void UIControl::OnDestroy() {
    if (gUIControl == this) gUIControl = nullptr;
    SignOut(this);
}

void UIControl::InitLevelType_100() {
    mOneShotLevelTypes = DataCsvReader::Instance()->ReadResourceLevelToString("LevelType_100");
}

void UIControl::InitLevelValue_100() {
    mOneShotLevelValues = DataCsvReader::Instance()->ReadResourceLevelToString("LevelValue_100");
}

void UIControl::InitLevelConfig_100() {
    mOneShotLevelConfigs = DataCsvReader::Instance()->ReadResourceLevelToString("LevelConfig_100");
}

void UIControl::InitLevelData() { DataLevelManager::Instance()->Init(dbLevelManager); }

FieldScreen* UIControl::ScreenOf(GameMode mode) const {
    switch (mode) {
        case GameMode::normal:
            return uiGame;
        case GameMode::rotate:
            return uiGameOneshot;
        case GameMode::daily:
            break;  // the daily screen is not part of this build yet
    }
    return nullptr;
}

BoardScreen* UIControl::EndlessScreen() const { return uiGame; }

template <class T>
T* UIControl::Open(engine::Ref<T>& ref) {
    if (ref) return nullptr;
    T* dialog = UIDialog::Create<T>(canvas, "");
    ref = dialog;
    return dialog;
}

void UIControl::ShowOneShotWin() {
    if (UIOneShotWin* dialog = Open(uiOneShotWin)) dialog->Show(true);
}

void UIControl::ShowTipOneShot() {
    if (UITipOneShot* dialog = Open(uiTipOneShot)) dialog->Show(true);
}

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
