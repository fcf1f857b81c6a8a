#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Lemire-free but portable: the same seed gives the same draws with any standard library.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    const std::uint64_t draw = (static_cast<std::uint64_t>(Engine()()) << 32) | Engine()();
    return static_cast<int>(a + static_cast<std::int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(Engine()()) / 4294967295.0f; }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace engine
