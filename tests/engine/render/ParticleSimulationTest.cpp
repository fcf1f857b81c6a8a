// Particle bursts live on the frame clock: they burst, fly and die with or without anything drawing
// the scene, so a headless run's last frame shows them where the game's time has taken them.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::ParticleSystem;

ParticleSystem* MakeBurst(engine::Scene& scene) {
    scene.BeginBuild();  // enabled once it is set up
    engine::GameObject* go = scene.CreateGameObject("Burst");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->maxParticles = 40;
    ps->burstCount = 30;
    ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
    scene.EndBuild();
    return ps;
}

TEST(ParticleSimulation, BurstsLiveTheirLifetimeWithoutARenderer) {
    engine::Scene scene;
    ParticleSystem* ps = MakeBurst(scene);
    scene.Step(1, 1.f / 60.f);
    EXPECT_EQ(ps->particleCount(), 30) << "the burst comes at the first frame";
    scene.Step(20, 1.f / 60.f);
    EXPECT_EQ(ps->particleCount(), 30);
    scene.Step(12, 1.f / 60.f);
    EXPECT_EQ(ps->particleCount(), 0) << "gone after their lifetime";

    ps->gameObject()->SetActive(false);
    ps->Emit(10);
    scene.Step(60, 1.f / 60.f);
    EXPECT_EQ(ps->particleCount(), 10) << "an inactive burst holds still";
}

TEST(ParticleSimulation, EachSceneMovesOnlyItsOwnBursts) {
    engine::Scene running, idle;
    ParticleSystem* moving = MakeBurst(running);
    ParticleSystem* waiting = MakeBurst(idle);
    running.Step(40, 1.f / 60.f);
    EXPECT_EQ(moving->particleCount(), 0);
    EXPECT_EQ(waiting->particleCount(), 0) << "its burst waits for its own scene's first frame";
    idle.Step(1, 1.f / 60.f);
    EXPECT_EQ(waiting->particleCount(), 30);
}

}  // namespace
