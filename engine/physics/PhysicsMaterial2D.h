// The surface of a collider: how much a contact bounces and how much it rubs. Every value is passed
// to Box2D explicitly (its own default friction is 0.2, its restitution threshold 1 m/s).
// Mixing follows Box2D: restitution = max of the pair, friction = sqrt(a * b), threshold = min.
#pragma once

namespace engine {

struct PhysicsMaterial2D {
    float bounciness = 0;  // restitution, 0..1
    float friction = 0;
    // Normal speeds below this lose their bounce. The game's balls bounce at any speed, so 0.
    float restitutionThreshold = 0;
};

}  // namespace engine
