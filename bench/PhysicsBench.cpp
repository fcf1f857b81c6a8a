// One physics tick in the one-shot worst case: 100 balls (radius 0.1, speed 8 to 15, ignoring each
// other) in flight in a closed field of 4 walls, 70 static bricks and 20 item sensors. Measured
// through our physics layer (a whole scene frame of one fixed tick) and in a bare Box2D world built
// from the same shapes and velocities; the layer should cost at most 1.3 times the bare world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr int kBallLayer = 8;
constexpr float kTick = 0.02f;
constexpr int kWarmUpTicks = 50;

struct Box {
    b2Vec2 center, size;
    int layer;
    bool sensor;
};
struct Ball {
    b2Vec2 position, velocity;
};
struct Field {
    std::vector<Box> boxes;  // walls, bricks, sensors (world units)
    std::vector<Ball> balls;
};

// A 7 x 20 field: balls start in the lower seven rows, bricks and items fill 90 of the 91 cells above.
Field MakeField() {
    Field f;
    f.boxes.push_back({{3.5f, -0.5f}, {9, 1}, 5, false});
    f.boxes.push_back({{3.5f, 20.5f}, {9, 1}, 5, false});
    f.boxes.push_back({{-0.5f, 10}, {1, 22}, 5, false});
    f.boxes.push_back({{7.5f, 10}, {1, 22}, 5, false});
    std::mt19937 rng(1234);
    std::vector<int> cells(91);
    for (int i = 0; i < 91; ++i) cells[static_cast<std::size_t>(i)] = i;
    std::shuffle(cells.begin(), cells.end(), rng);
    for (int k = 0; k < 90; ++k) {
        const int cell = cells[static_cast<std::size_t>(k)];
        const b2Vec2 c{static_cast<float>(cell % 7) + 0.5f, static_cast<float>(7 + cell / 7) + 0.5f};
        const bool sensor = k >= 70;
        f.boxes.push_back({c, sensor ? b2Vec2{0.6f, 0.6f} : b2Vec2{0.9f, 0.9f}, sensor ? 10 : 9, sensor});
    }
    std::uniform_real_distribution<float> x(0.2f, 6.8f), y(0.2f, 6.8f), speed(8, 15), angle(0, 6.2831853f);
    for (int i = 0; i < 100; ++i) {
        const float s = speed(rng), a = angle(rng);
        f.balls.push_back({{x(rng), y(rng)}, {s * std::cos(a), s * std::sin(a)}});
    }
    return f;
}

std::unique_ptr<Scene> BuildEngineField(const Field& field) {
    auto owned = std::make_unique<Scene>();
    Scene& scene = *owned;
    Physics2D& physics = Physics2D::Of(scene);
    physics.IgnoreLayerCollision(kBallLayer, kBallLayer);
    const PhysicsMaterial2D bouncy{1, 0, 0};
    // As in the game: the field under a canvas of 100 units per world unit.
    // Bricks are rect transforms anchored in their container, the container in the canvas.
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->transform()->SetSizeDelta({720, 1280});
    canvas->transform()->SetPivot({0, 0});
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
    GameObject* bricks = scene.CreateGameObject("Bricks", canvas->transform());
    bricks->transform()->SetAnchors({0, 0}, {0, 0});
    bricks->transform()->SetPivot({0, 0});
    bricks->transform()->SetSizeDelta({700, 2000});
    bricks->transform()->SetAnchoredPosition({0, 0});
    GameObject* launcher = scene.CreateGameObject("Gun", canvas->transform());
    launcher->transform()->SetPosition({0, 0, 0});
    for (const Box& b : field.boxes) {
        GameObject* go = scene.CreateGameObject("Box", bricks->transform());
        go->SetLayer(b.layer);
        go->transform()->SetAnchors({0, 0}, {0, 0});
        go->transform()->SetSizeDelta({b.size.x * 100, b.size.y * 100});
        go->transform()->SetAnchoredPosition({b.center.x * 100, b.center.y * 100});
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize({b.size.x * 100, b.size.y * 100});
        c->SetIsTrigger(b.sensor);
        c->SetMaterial(bouncy);
    }
    for (const Ball& b : field.balls) {
        GameObject* go = scene.CreateGameObject("Ball", launcher->transform());
        go->SetLayer(kBallLayer);
        go->transform()->SetPosition({b.position.x, b.position.y, 0});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetSleepingAllowed(false);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(10);
        c->SetMaterial(bouncy);
        rb->SetVelocity({b.velocity.x, b.velocity.y});
    }
    scene.Step(kWarmUpTicks, kTick);
    return owned;
}

// Both worlds restart from the same field every kRun ticks, so they are timed over the same stretch
// of play rather than over two diverging histories.
constexpr int kRun = 500;

void BM_PhysicsTickEngine(benchmark::State& state) {
    const Field field = MakeField();
    std::unique_ptr<Scene> scene = BuildEngineField(field);
    int ticks = 0;
    double contacts = 0;
    for (auto _ : state) {
        if (++ticks % kRun == 0) {
            state.PauseTiming();
            scene.reset();
            scene = BuildEngineField(field);
            state.ResumeTiming();
        }
        scene->Frame(kTick);
        contacts += Physics2D::Of(*scene).World().GetContactCount();
    }
    state.counters["bodies"] = static_cast<double>(Physics2D::Of(*scene).BodyCount());
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsTickEngine)->Unit(benchmark::kMicrosecond);

std::unique_ptr<b2World> BuildBareField(const Field& field) {
    auto owned = std::make_unique<b2World>(b2Vec2(0, 0));
    b2World& world = *owned;
    for (const Box& b : field.boxes) {
        b2BodyDef def;
        def.position = b.center;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(b.size.x / 2, b.size.y / 2);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = 0;
        fd.restitution = 1;
        fd.restitutionThreshold = 0;
        fd.isSensor = b.sensor;
        body->CreateFixture(&fd);
    }
    for (const Ball& b : field.balls) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = b.position;
        def.linearVelocity = b.velocity;
        def.allowSleep = false;
        def.gravityScale = 0;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = 0.1f;
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = 0;
        fd.restitution = 1;
        fd.restitutionThreshold = 0;
        fd.density = 1;  // as our colliders: a zero density leaves a dynamic body without mass
        fd.filter.categoryBits = 0x0100;
        fd.filter.maskBits = static_cast<uint16>(~0x0100);
        body->CreateFixture(&fd);
    }
    for (int i = 0; i < kWarmUpTicks; ++i) world.Step(kTick, 8, 3);
    return owned;
}

void BM_PhysicsTickBareBox2D(benchmark::State& state) {
    const Field field = MakeField();
    std::unique_ptr<b2World> world = BuildBareField(field);
    int ticks = 0;
    double contacts = 0;
    for (auto _ : state) {
        if (++ticks % kRun == 0) {
            state.PauseTiming();
            world.reset();
            world = BuildBareField(field);
            state.ResumeTiming();
        }
        world->Step(kTick, 8, 3);
        contacts += world->GetContactCount();
    }
    state.counters["bodies"] = static_cast<double>(world->GetBodyCount());
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsTickBareBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace
