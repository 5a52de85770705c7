#pragma once
// Small value types shared by the physics headers.
#include <cstdint>

namespace engine {

// Whether a query counts trigger colliders: as the project setting says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Discrete: a body is tested where it stands at each step. Continuous: it is also tested
// along the path it travelled during the step, so a fast body cannot pass through a thin
// one (and reports what it passed through).
enum class CollisionDetectionMode { Discrete, Continuous };

// What a CharacterMover touched during its last Move.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
// True when `flags` holds every bit of `bits`.
constexpr bool HasFlags(CollisionFlags flags, CollisionFlags bits) { return (flags & bits) == bits; }

}  // namespace engine
