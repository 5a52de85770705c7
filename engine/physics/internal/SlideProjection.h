#pragma once
// One bend of the character mover's collide-and-slide, with no world: what is left of a
// motion after it met a surface, and whether sliding goes on.
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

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
SlideStep ProjectSlide(glm::vec3 rest, glm::vec3 normal, glm::vec3 wanted, float cosLimit);

}  // namespace engine
