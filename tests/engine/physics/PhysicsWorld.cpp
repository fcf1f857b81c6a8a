/*
 * Builds the objects the physics tests share and records the collisions they receive. Each maker
 * creates an object, sets its layer and position, then adds the collider and, except for the
 * walls, a recorder. A recorder stores a hit first and then runs the test's own handler.
 */
#include "PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/core/Time.h"

namespace physics_test {

void Recorder::OnCollisionEnter2D(const Collision2D& c) {
    auto* rb = GetComponent<Rigidbody2D>();
    // Stored before the handler runs, since that may re-layer or destroy the objects. Objects
    // without a rigidbody, such as bricks, record a zero velocity.
    collisions.push_back({c.gameObject, c.gameObject->layer(), rb ? rb->velocity() : Vector2{},
                          c.contactCount > 0 ? c.GetContact(0).normal : Vector2{}, c.relativeVelocity,
                          static_cast<long long>(Time::fixedTickCount), Physics2D::Of(*scene()).World().IsLocked()});
    if (onCollision) onCollision(c);
}

GameObject* MakeField(Scene& scene, float x0, float y0, float x1, float y1) {
    GameObject* walls = scene.CreateGameObject("Walls");
    walls->SetLayer(kWallLayer);
    auto* edge = walls->AddComponent<EdgeCollider2D>();
    edge->SetMaterial(kBouncy);
    // The first corner is repeated at the end, so five points give four closed sides.
    edge->SetPoints({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
    return walls;
}

GameObject* MakeBall(Scene& scene, Vector2 position, Vector2 velocity, float radius, Transform* parent) {
    GameObject* ball = scene.CreateGameObject("Ball", parent);
    ball->SetLayer(kBallLayer);
    ball->transform()->SetPosition(Vector3(position));
    auto* rb = ball->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetSleepingAllowed(false);
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetMaterial(kBouncy);
    rb->SetVelocity(velocity);
    ball->AddComponent<Recorder>();
    return ball;
}

GameObject* MakeStaticBox(Scene& scene, Vector2 position, Vector2 size, int layer, bool trigger, Transform* parent) {
    GameObject* box = scene.CreateGameObject(trigger ? "Sensor" : "Brick", parent);
    box->SetLayer(layer);
    // Local, unlike the world position in MakeBall: under a parent scaled by 0.01, {50, 50} lies
    // 0.5 from its origin.
    box->transform()->SetLocalPosition(Vector3(position));
    auto* c = box->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    c->SetMaterial(kBouncy);
    box->AddComponent<Recorder>();
    return box;
}

}  // namespace physics_test
