// A small endless field for the board, brick and item tests: a real scene with the real physics and
// templates, a canvas-scaled field (100 canvas units to a world unit) holding the board rectangle and
// its brick container as the endless screen lays them out, the root controller (its start-up left
// out) and the endless screen holding the board. The lead's screen is the real layout; this keeps to
// what the tests need.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/data/DataUser.h"
#include "game/modes/UIGame.h"
#include "game/playfield/Board.h"
#include "game/playfield/NewBrick.h"
#include "game/ui/UIControl.h"
#include "scene/Prefabs.h"
#include "support/TempStore.h"

namespace board_test {

using namespace engine;
using Floors = Board::Floors;

constexpr float kFrame = 1.f / 60;
constexpr int kBallLayer = 8, kFallingLayer = 12;

inline std::vector<int> Row(std::initializer_list<int> cells) { return cells; }

struct BoardField {
    TempStore store;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    UIControl* control = nullptr;
    UIGame* game = nullptr;
    Transform* field = nullptr;
    Board* board = nullptr;

    BoardField() {
        RegisterBrickPrefabs();
        RegisterItemPrefabs();
        RegisterBallPrefabs();
        RegisterEffectPrefabs();
        Physics2D::Of(*scene);

        GameObject* root = scene->CreateGameObject("Root");
        control = root->AddComponent<UIControl>();
        control->SetEnabled(false);  // its start-up sequence is not under test
        UIControl::gUIControl = control;
        game = scene->CreateGameObject("Game")->AddComponent<UIGame>();
        control->uiGame = game;
        control->SetModeScreens({.endless = game});

        GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
        control->canvas = canvas->transform();
        field = RectChild("Field", canvas->transform(), {-350, -450}, {700, 900});
        Transform* boardRect = RectChild("Board", field, {0, Board::START_Y}, {700, 100});
        board = boardRect->gameObject()->AddComponent<Board>();
        board->mBrickParent = RectChild("Bricks", boardRect, {50, 50}, {0, 0});
        game->mBoard = board;
    }

    ~BoardField() {
        scene.reset();
        UIControl::gUIControl = nullptr;
    }

    Transform* RectChild(const std::string& name, Transform* parent, Vector2 anchored, Vector2 size) {
        Transform* t = scene->CreateGameObject(name, parent)->transform();
        t->SetAnchors({0, 0}, {0, 0});
        t->SetPivot({0, 0});
        t->SetSizeDelta(size);
        t->SetAnchoredPosition(anchored);
        return t;
    }

    void Step(int frames) { scene->Step(frames, kFrame); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // A resumed game from saved rows, settled in its place.
    void Resume(const Floors& codes, const Floors& values) {
        board->StartNewGame(codes, values);
        StepSeconds(1);
    }

    NewBrick* BrickAt(int row, int column) const { return board->mGrid.mAllBricks.at(row).at(column).Get(); }

    template <class T>
    T* ItemAt(int row, int column) const {
        for (Transform* child : board->mBrickParent->children()) {
            T* item = child->gameObject()->GetComponent<T>();
            if (item && !child->gameObject()->IsDestroyed() && item->mRow == row && item->mColumn == column)
                return item;
        }
        return nullptr;
    }

    // A bare ball body on a layer (no launcher behind it), at a world point with a velocity.
    GameObject* BallBody(int layer, Vector3 at, Vector2 velocity) {
        GameObject* ball = scene->CreateGameObject("Ball");
        ball->SetLayer(layer);
        ball->transform()->SetPosition(at);
        auto* body = ball->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetSleepingAllowed(false);
        body->SetVelocity(velocity);
        auto* circle = ball->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.18f);
        circle->SetMaterial({1, 0, 0});
        return ball;
    }

    // Live objects of the scene carrying a T.
    template <class T>
    int CountOf() const {
        int count = 0;
        for (GameObject* root : scene->RootObjects()) {
            for (T* t : root->GetComponentsInChildren<T>(true)) count += t->gameObject()->IsDestroyed() ? 0 : 1;
        }
        return count;
    }
};

inline Color Rgb(int r, int g, int b) {
    return Color::FromRGBA(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
}

}  // namespace board_test
