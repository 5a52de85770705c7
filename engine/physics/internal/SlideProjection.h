#pragma once
// One bend of the character mover's collide-and-slide, with no world: what is left of a
// motion after it met a surface, and whether sliding goes on.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace slide {
constexpr float kTiny = 1e-6f;
// A normal pointing further down than this is a ceiling.
constexpr float kCeilingY = -0.7f;
}  // namespace slide

struct SlideStep {
    glm::vec3 rest{0.0f};                     // the motion still to make, along the surface
    CollisionFlags touched = CollisionFlags::None;  // what the surface counts as
    bool stop = false;                        // true when nothing is left to slide
};

// `rest`: the part of the motion the surface cut off; `normal`: the surface's (unit);
// `wanted`: the whole motion asked for; `cosLimit`: cosine of the steepest walkable slope.
// A ceiling (normal pointing well down) counts as Above; a surface steeper than the
// limit counts as Sides and acts as a vertical wall, so it is never climbed. The rest is
// projected onto the surface; sliding stops when that would turn back against `wanted`.
// Inline: it runs in the mover's sweep loop.
inline SlideStep ProjectSlide(glm::vec3 rest, glm::vec3 normal, glm::vec3 wanted, float cosLimit) {
    SlideStep step;
    glm::vec3 n = normal;
    if (n.y < slide::kCeilingY) {
        step.touched = CollisionFlags::Above;
    } else if (n.y < cosLimit) {
        step.touched = CollisionFlags::Sides;
        n = glm::vec3(n.x, 0.0f, n.z);
        const float flat = glm::length(n);
        if (flat < slide::kTiny) {
            step.stop = true;
            return step;
        }
        n /= flat;
    }
    rest -= n * glm::dot(rest, n);
    step.rest = rest;
    step.stop = glm::dot(rest, wanted) <= 0.0f;  // never turn back against the motion
    return step;
}

}  // namespace engine
