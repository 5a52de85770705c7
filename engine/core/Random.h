#pragma once
// All of the game's randomness, from one seedable generator.
#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // An int in [a, b): the upper bound is excluded. Returns a when b <= a.
    static int Range(int a, int b);
    // A float in [a, b].
    static float Range(float a, float b);
    // A float in [0, 1].
    static float value();
    static glm::vec3 insideUnitSphere();

private:
    static uint64_t Next();
};

}  // namespace engine
