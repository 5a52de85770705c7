#pragma once
// Vector helpers with the usual game-engine meanings.
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::Vec {

inline float SqrMagnitude(glm::vec3 v) { return glm::dot(v, v); }
inline float SqrMagnitude(glm::vec2 v) { return glm::dot(v, v); }
inline float Magnitude(glm::vec3 v) { return glm::length(v); }
inline float Magnitude(glm::vec2 v) { return glm::length(v); }
// Unit vector, or zero when the length is at most 1e-5.
glm::vec3 Normalized(glm::vec3 v);
glm::vec2 Normalized(glm::vec2 v);
inline float Distance(glm::vec3 a, glm::vec3 b) { return glm::length(a - b); }
// Moves current toward target by at most maxDistance.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);
// Unclamped angle in degrees between two directions, 0 when either is near zero.
float Angle(glm::vec3 from, glm::vec3 to);
glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal);
glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
// True when the vectors are within 1e-5 of each other.
bool Equal(glm::vec3 a, glm::vec3 b);

}  // namespace engine::Vec
