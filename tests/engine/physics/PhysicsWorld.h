// Shared set-up for the physics tests: a closed field of walls, balls with the game's material, and a
// component that records every contact callback it receives.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

constexpr int kWallLayer = 5;
constexpr int kBallLayer = 8;
constexpr int kBrickLayer = 9;
constexpr int kItemLayer = 10;
constexpr int kFallingLayer = 12;

inline const PhysicsMaterial2D kBouncy{1, 0, 0};

struct Hit {
    GameObject* other;
    int otherLayer;
    Vector2 ownVelocity;  // read from the own body inside the callback
    Vector2 normal;
    Vector2 relativeVelocity;
    long long tick;
    bool worldLocked;
};

class Recorder : public Component {
public:
    std::vector<Hit> collisions;
    std::vector<GameObject*> triggers;
    std::function<void(const Collision2D&)> onCollision;
    std::function<void(Collider2D*)> onTrigger;

    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D* other) override {
        triggers.push_back(other->gameObject());
        if (onTrigger) onTrigger(other);
    }
    int CollisionsWithLayer(int layer) const {
        int n = 0;
        for (const Hit& h : collisions) n += h.otherLayer == layer;
        return n;
    }
};

// Four walls (edges) around [x0, x1] x [y0, y1] on the wall layer.
GameObject* MakeField(Scene& scene, float x0, float y0, float x1, float y1);
GameObject* MakeBall(Scene& scene, Vector2 position, Vector2 velocity, float radius = 0.1f,
                     Transform* parent = nullptr);
GameObject* MakeStaticBox(Scene& scene, Vector2 position, Vector2 size, int layer, bool trigger,
                          Transform* parent = nullptr);

}  // namespace physics_test
