// The one seedable random generator of the game. Every draw in the game goes through it, so a seed
// (`--seed`) replays a run exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // An integer from a (inclusive) to b (exclusive); returns a when b <= a.
    static int Range(int a, int b);
    // A float from a to b, both inclusive.
    static float Range(float a, float b);
    // A float in [0, 1].
    static float Value();

private:
    static std::mt19937& Engine();
};

}  // namespace engine
