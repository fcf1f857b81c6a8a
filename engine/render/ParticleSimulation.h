// Advances every enabled particle system of a scene once per frame, after Update and the tweens, with
// the frame's scaled delta. It runs on the frame clock whether or not anything draws the scene, so a
// headless run (and its screenshot) sees bursts where the game's time has taken them.
#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Scene;
class ParticleSystem;

class ParticleSimulation final : public EngineSystem {
public:
    int Order() const override { return 200; }  // after the tweens that move or colour an effect
    void AfterUpdate(float dt) override;

    // The simulation of a scene, created on first use.
    static ParticleSimulation& Of(Scene& scene);

    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);

private:
    std::vector<ParticleSystem*> mSystems;
};

}  // namespace engine
