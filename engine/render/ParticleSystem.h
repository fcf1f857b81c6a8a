// Short particle bursts (a breaking brick, a collected pickup). Particles are emitted in a burst at
// the first simulation step after the object is enabled (so a pooled effect that is re-activated, then
// moved and coloured, bursts where and in the colour it was given), or at once by Emit(n); they fly
// with a start speed and gravity, shrink and fade over their lifetime. The scene's ParticleSimulation
// steps them with the frame's delta, drawn or not. Speeds, sizes and the emission radius are in the
// object's local units; the particles live in world space. The particle store is sized once
// (maxParticles): bursts allocate nothing once warm. startColor is set by code (the break burst takes
// the brick's colour).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class ParticleSimulation;
class Sprite;

class ParticleSystem : public Drawable {
public:
    Sprite* sprite = nullptr;  // none: square particles
    Color startColor = Color::White();
    float startLifetimeMin = 0.4f, startLifetimeMax = 0.8f;  // seconds
    float startSpeedMin = 100.f, startSpeedMax = 300.f;      // local units per second
    float startSizeMin = 8.f, startSizeMax = 16.f;           // local units
    float endSizeFactor = 0.2f;                              // size at the end of a lifetime, as a factor
    bool fadeOut = true;                                     // alpha falls to 0 over the lifetime
    float gravityModifier = 0.f;                             // times 9.81 world units/s^2, downwards
    float shapeRadius = 0.f;                                 // emission circle, local units
    float arcCentre = 90.f, arcDegrees = 360.f;              // emission directions, degrees
    int maxParticles = 200;
    int burstCount = 20;  // emitted at the first step after the object is enabled
    bool playOnEnable = true;

    void Emit(int count);
    void Clear() {
        mParticles.clear();
        mPendingBurst = 0;
    }
    int particleCount() const { return static_cast<int>(mParticles.size()); }
    bool IsAlive() const { return !mParticles.empty(); }
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& context, const Affine2& localToWorld) override;
    // Particles in flight move every frame: only a system with none can tell (it draws nothing).
    std::uint64_t Look() const override;

private:
    struct Particle {
        Vector2 position, velocity;  // world
        float age, lifetime, size;   // size in world units
    };
    float Next01();

    std::vector<Particle> mParticles;
    ParticleSimulation* mSimulation = nullptr;
    int mPendingBurst = 0;
    std::uint32_t mRandom = 0x9e3779b9u;
};

}  // namespace engine
