// A small endless field for the launcher, ball, border and pool tests: a real scene with the real
// physics, a canvas-scaled field (canvas units, 100 to a world unit) with the side and top walls, the
// bottom border and the launcher with its links, the root controller and the endless screen holding
// the ball count, and a filled pool. The lead's screen is the real layout; this keeps to what the
// tests need. The layer matrix is the game's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/modes/UIGame.h"
#include "game/playfield/BottomBorderCheck.h"
#include "game/playfield/NewBall.h"
#include "game/playfield/Player.h"
#include "game/playfield/WidgetPool.h"
#include "game/ui/UIControl.h"
#include "scene/Prefabs.h"
#include "support/TempStore.h"

namespace playfield_test {

using namespace engine;

constexpr float kFrame = 1.f / 60;
constexpr int kWallLayer = 5, kBallLayer = 8, kBrickLayer = 9, kItemLayer = 10, kFallingLayer = 12;
constexpr int kBorderLayer = 13, kDeadLineLayer = 14;
// Field (canvas units): walls at x 0 and 700, top at 790, the border's top edge at -80 and the
// launcher at (350, -60). The field's origin stands at world (-3.5, -4.5).
constexpr float kFieldWidth = 700, kTopWall = 790, kBorderTop = -80, kLauncherY = -60;
constexpr float kLauncherWorldY = -4.5f + kLauncherY / 100;

// Counts the collisions its object receives.
class CollisionProbe : public Component {
public:
    int hits = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++hits; }
};

struct PlayerField {
    TempStore store;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    Physics2D* physics = nullptr;
    UIControl* control = nullptr;
    UIGame* game = nullptr;
    Transform* field = nullptr;
    Player* player = nullptr;
    GameObject* speedUpButton = nullptr;
    GameObject* ballsDownButton = nullptr;
    std::vector<NewBall*> returned;  // every return reported by a ball, in order

    explicit PlayerField(int balls = 3) {
        RegisterBallPrefabs();
        RegisterEffectPrefabs();
        Screen::SetSize(720, 1280);
        physics = &Physics2D::Of(*scene);
        physics->IgnoreLayerCollision(kBallLayer, kBallLayer);
        for (int layer = 0; layer < Physics2D::kLayerCount; ++layer) {
            if (layer != kBorderLayer) physics->IgnoreLayerCollision(kFallingLayer, layer);
            if (layer != kBrickLayer && layer != kItemLayer) physics->IgnoreLayerCollision(kDeadLineLayer, layer);
        }

        GameObject* camera = scene->CreateGameObject("Main Camera");
        camera->AddComponent<Camera>()->orthographicSize = 6.4f;

        GameObject* root = scene->CreateGameObject("Root");
        control = root->AddComponent<UIControl>();
        control->SetEnabled(false);  // its start-up sequence is not under test
        control->mSkins = {Sprite::Load("Textures/Skin/skin_00"), Sprite::Load("Textures/Skin/skin_01")};
        UIControl::gUIControl = control;
        game = scene->CreateGameObject("Game")->AddComponent<UIGame>();
        game->mCurrentBallsNum = balls;
        control->uiGame = game;
        control->SetModeScreens({.endless = game});

        GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
        control->canvas = canvas->transform();
        field = scene->CreateGameObject("Field", canvas->transform())->transform();
        field->SetLocalPosition({-350, -450, 0});
        Box("LeftWall", {-50, 400}, {100, 1400}, kWallLayer);
        Box("RightWall", {kFieldWidth + 50, 400}, {100, 1400}, kWallLayer);
        Box("TopWall", {350, kTopWall + 50}, {900, 100}, kWallLayer);
        Box("BottomBorder", {350, kBorderTop - 50}, {900, 100}, kBorderLayer)->AddComponent<BottomBorderCheck>();

        BuildLauncher();
        WidgetPool::Instance()->Init();
        player->StarNewGame();
    }

    ~PlayerField() {
        scene.reset();
        UIControl::gUIControl = nullptr;
    }

    GameObject* Box(const std::string& name, Vector2 centre, Vector2 size, int layer) {
        GameObject* box = scene->CreateGameObject(name, field);
        box->SetLayer(layer);
        box->transform()->SetLocalPosition({centre.x, centre.y, 0});
        auto* collider = box->AddComponent<BoxCollider2D>();
        collider->SetSize(size);
        collider->SetMaterial({1, 0, 0});
        return box;
    }

    // A button with the authored show animation (collapsed to open, 0.3 s).
    GameObject* Button(const std::string& name, Transform* parent, TweenAnimation*& link) {
        GameObject* button = scene->CreateGameObject(name, parent);
        button->transform()->SetLocalScale({0, 0, 0});
        link = button->AddComponent<TweenAnimation>();
        link->kind = TweenAnimation::Kind::Scale;
        link->endValue = {1, 1, 1};
        link->duration = 0.3f;
        return button;
    }

    void BuildLauncher() {
        scene->BeginBuild();
        GameObject* launcher = scene->CreateGameObject("Launcher", field);
        launcher->transform()->SetLocalPosition({350, kLauncherY, 0});
        player = launcher->AddComponent<Player>();
        player->mGun = scene->CreateGameObject("Gun", launcher->transform())->transform();
        GameObject* ball = scene->CreateGameObject("Ball", launcher->transform());
        player->mBall = ball->transform();
        player->mBallFace = ball->AddComponent<SpriteRenderer>();
        player->mBallsNumText = scene->CreateGameObject("BallsNum", launcher->transform())->AddComponent<Text>();
        player->mLine = scene->CreateGameObject("Line", launcher->transform());
        player->mLineRenderer = player->mLine->AddComponent<LineRenderer>();
        ballsDownButton = Button("BallsDown", launcher->transform(), player->mBtnBallsDown);
        speedUpButton = Button("SpeedUp", launcher->transform(), player->mBtnSpeedUp);
        player->mBricksCutValueBtn = scene->CreateGameObject("CutValue", launcher->transform());
        player->mBricksCutValueMask = scene->CreateGameObject("CutValueMask", launcher->transform());
        player->mBricksCutRowBtn = scene->CreateGameObject("CutRow", launcher->transform());
        player->mBricksCutRowMask = scene->CreateGameObject("CutRowMask", launcher->transform());
        scene->EndBuild();
        game->mPlayer = player;
    }

    // A pool ball prepared under the launcher as a normal ball, flying from a field point.
    NewBall* FlyingBall(Vector2 fieldPoint, Vector2 velocity) {
        NewBall* ball = WidgetPool::Instance()->PopBall();
        ball->InitForNormal(player->mGun, 1, velocity, [this](NewBall* b) { returned.push_back(b); });
        ball->transform()->SetPosition(WorldOf(fieldPoint));
        ball->Shoot();
        return ball;
    }

    Vector3 WorldOf(Vector2 fieldPoint) const {
        const Vector2 w = field->TransformPoint(fieldPoint);
        return {w.x, w.y, 0};
    }

    void Step(int frames) { scene->Step(frames, kFrame); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Steps until the condition holds; false if it does not within the limit.
    template <class Fn>
    bool StepUntil(Fn done, float limitSeconds) {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60); ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    std::string CountText() const { return player->mBallsNumText->text; }
    bool VolleyOver() const {
        return player->mShootedBalls.empty() && player->mBalls.empty() && player->mRecycleBalls.empty();
    }
};

inline float Degrees(Vector2 v) { return std::atan2(v.y, v.x) * Rad2Deg; }

}  // namespace playfield_test
