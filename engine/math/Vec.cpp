/*
 * Vector helpers that guard their divisions against zero lengths. Lengths are mostly compared as
 * squares, so a square root is taken only when a direction has to be scaled.
 */
#include "engine/math/Vec.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::Vec {

glm::vec3 Normalized(glm::vec3 v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : glm::vec3(0.0f);
}

glm::vec2 Normalized(glm::vec2 v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : glm::vec2(0.0f);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
    glm::vec3 d = target - current;
    float sq = glm::dot(d, d);
    // The zero test avoids dividing by zero below. A negative maxDistance must skip the squared
    // comparison, which would hide its sign; it then moves away from target.
    if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
    return current + d / std::sqrt(sq) * maxDistance;
}

float Angle(glm::vec3 from, glm::vec3 to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors past 1, where Acos gives NaN.
    float dot = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 n) {
    float sq = glm::dot(n, n);
    if (sq < Mathf::Epsilon) return v;
    // Dividing by the squared length lets n have any nonzero length.
    return v - n * (glm::dot(v, n) / sq);
}

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) {
    float sq = glm::dot(v, v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

bool Equal(glm::vec3 a, glm::vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace engine::Vec
