// The ball template: a skinned sprite on a dynamic circle body that bounces without losing speed
// (no gravity, no friction, bounces at any speed, never sleeps, swept against the walls and bricks),
// with a hidden double-life ring drawn around it. Sizes are canvas units: the ball lives under the
// launcher in the field.
#include "common/Palette.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/LayerManager.h"
#include "game/playfield/NewBall.h"
#include "scene/Prefabs.h"
#include "scene/SortingOrders.h"

using namespace engine;

namespace {

constexpr float kBallRadius = 18;
constexpr float kBallSpriteSize = 38;
constexpr float kDoubleLifeRingSize = 54;

GameObject* BuildBall(Scene& scene, Transform* parent) {
    GameObject* ball = scene.CreateGameObject("NewBall", parent);
    ball->SetLayer(LayerManager::Instance()->LayerBall);

    auto* face = ball->AddComponent<SpriteRenderer>();
    face->SetSprite("Textures/ball");
    face->SetSize({kBallSpriteSize, kBallSpriteSize});
    face->sortingOrder = sorting_orders::kBall;
    face->spins = true;

    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
    body->SetDrag(0);
    body->SetAngularDrag(0);
    body->SetSleepingAllowed(false);
    body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);

    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->SetRadius(kBallRadius);
    circle->SetMaterial(PhysicsMaterial2D{.bounciness = 1, .friction = 0, .restitutionThreshold = 0});

    GameObject* ring = scene.CreateGameObject("DoubleLife", ball->transform());
    auto* ringFace = ring->AddComponent<SpriteRenderer>();
    ringFace->SetSprite("Textures/Effects/shockwave");
    ringFace->SetSize({kDoubleLifeRingSize, kDoubleLifeRingSize});
    ringFace->color = palette::kLife;
    ringFace->sortingOrder = sorting_orders::kBall + 1;
    ringFace->spins = true;  // it turns with the ball
    ring->SetActive(false);

    auto* newBall = ball->AddComponent<NewBall>();
    newBall->mRigibody = body;
    newBall->mFace = face;
    newBall->mDoubleLife = ring;
    return ball;
}

}  // namespace

void RegisterBallPrefabs() { TemplateRegistry::Register("Prefabs/NewBall", BuildBall); }
