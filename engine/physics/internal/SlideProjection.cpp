#include "engine/physics/internal/SlideProjection.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr float kTiny = 1e-6f;
// A normal pointing further down than this is a ceiling.
constexpr float kCeilingY = -0.7f;
}  // namespace

SlideStep ProjectSlide(glm::vec3 rest, glm::vec3 normal, glm::vec3 wanted, float cosLimit) {
    SlideStep step;
    glm::vec3 n = normal;
    if (n.y < kCeilingY) {
        step.touched = CollisionFlags::Above;
    } else if (n.y < cosLimit) {
        step.touched = CollisionFlags::Sides;
        n = glm::vec3(n.x, 0.0f, n.z);
        const float flat = glm::length(n);
        if (flat < kTiny) {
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
