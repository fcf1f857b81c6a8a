/*
 * Keeps a scene's list of enabled particle systems and steps them in the order they were added;
 * the pointers are not owned, so a system must leave the list before it goes.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleSimulation& ParticleSimulation::Of(Scene& scene) { return scene.GetOrAddSystem<ParticleSimulation>(); }

void ParticleSimulation::Add(ParticleSystem* system) {
    if (std::find(mSystems.begin(), mSystems.end(), system) == mSystems.end()) mSystems.push_back(system);
}

void ParticleSimulation::Remove(ParticleSystem* system) { std::erase(mSystems, system); }

void ParticleSimulation::AfterUpdate(float dt) {
    for (ParticleSystem* system : mSystems) system->Simulate(dt);
}

}  // namespace engine
