/*
 * Emits, moves and draws a pool of world-space particles. Enabling only queues a burst; the next
 * Simulate emits it, and later steps age and move the particles that Draw then reads. Being in
 * world space, particles already in flight do not follow the object when it moves.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {

float ParticleSystem::Next01() {
    // A private generator: bursts must not move the game's seeded random stream.
    mRandom ^= mRandom << 13;
    mRandom ^= mRandom >> 17;
    mRandom ^= mRandom << 5;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result reaches 0 but stays
    // below 1.
    return static_cast<float>(mRandom >> 8) / 16777216.f;
}

// OnEnable uses this pointer, so Awake has to run before it.
void ParticleSystem::Awake() { mSimulation = &ParticleSimulation::Of(*scene()); }

void ParticleSystem::OnEnable() {
    mSimulation->Add(this);
    if (playOnEnable) {
        // Clear also zeroes mPendingBurst, so the burst must be queued after it.
        Clear();
        mPendingBurst = burstCount;
    }
}

void ParticleSystem::OnDisable() { mSimulation->Remove(this); }

void ParticleSystem::Emit(int count) {
    if (mParticles.capacity() < static_cast<std::size_t>(maxParticles))
        mParticles.reserve(static_cast<std::size_t>(maxParticles));
    const Affine2 m = transform()->LocalToWorld();
    const Vector2 origin = m.Apply({0, 0});
    const float scale = m.ApplyVector({1, 0}).Magnitude();
    // The cap counts living particles too: with 190 of 200 alive, a burst of 20 adds 10.
    for (int i = 0; i < count && static_cast<int>(mParticles.size()) < maxParticles; ++i) {
        const float angle = (arcCentre + (Next01() - 0.5f) * arcDegrees) * Deg2Rad;
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        const float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * Next01();
        Particle p;
        p.position = origin + dir * (shapeRadius * Next01() * scale);
        p.velocity = dir * (speed * scale);
        p.age = 0;
        // The floor keeps Draw's age / lifetime from dividing by zero.
        p.lifetime = std::max(0.01f, startLifetimeMin + (startLifetimeMax - startLifetimeMin) * Next01());
        p.size = (startSizeMin + (startSizeMax - startSizeMin) * Next01()) * scale;
        mParticles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (mPendingBurst > 0) {
        Emit(mPendingBurst);
        mPendingBurst = 0;
        return;  // new particles start moving from the next step
    }
    const Vector2 gravity{0, -9.81f * gravityModifier};
    for (std::size_t i = 0; i < mParticles.size();) {
        Particle& p = mParticles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal shifts nothing but changes the draw
            // order. i stays put so that the moved particle is stepped too.
            p = mParticles.back();
            mParticles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

std::uint64_t ParticleSystem::Look() const {
    return mParticles.empty() ? LookHash().Add(std::uint64_t{0x9A27}).value() : LookHash::kUnknown;
}

void ParticleSystem::Draw(RenderContext& context, const Affine2&) {
    SpriteDraw d;
    d.sprite = sprite;
    d.bakeAlpha = true;
    for (const Particle& p : mParticles) {
        const float t = p.age / p.lifetime;
        // t stays below 1 because Simulate removes expired particles. Halfway through, an
        // endSizeFactor of 0.2 gives 1 - 0.8 * 0.5 = 0.6 of the size.
        const float s = p.size * (1.f + (endSizeFactor - 1.f) * t);
        Color c = startColor;
        // Alpha in sixteenths keeps the baked-texture cache small while a burst fades.
        if (fadeOut) c.a = std::round(c.a * (1.f - t) * 16.f) / 16.f;
        d.color = c;
        context.DrawSprite(Affine2{}, {p.position.x - s * 0.5f, p.position.y - s * 0.5f, s, s}, d);
    }
}

}  // namespace engine
