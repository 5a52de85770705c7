/*
 * Every draw advances one shared state, so an extra call anywhere shifts the values that later
 * calls get.
 */
#include "engine/core/Random.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {
uint64_t state = 0x853c49e6748fea9bULL;
}

void Random::InitState(uint64_t seed) { state = seed ^ 0x9E3779B97F4A7C15ULL; }

// splitmix64: small, fast and the same on every platform.
uint64_t Random::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened to 64 bits so that b - a cannot overflow. Range(-2, 3) has span 5 and yields -2 to
    // 2.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(Next() % span));
}

// The top 24 bits divided by 2^24 - 1, so both 0 and 1 can occur.
float Random::value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float a, float b) { return a + (b - a) * value(); }

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        // Draws from the enclosing cube until a point falls inside the sphere, so the number of
        // draws varies.
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
