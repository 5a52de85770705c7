#pragma once
// Rotation helpers. Euler angles are degrees applied z, then x, then y (yaw last), so
// Euler(0, 90, 0) turns +z into +x and a positive x angle tilts forward downward.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::Quat {

inline glm::quat identity() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
glm::quat Euler(float x, float y, float z);
inline glm::quat Euler(glm::vec3 d) { return Euler(d.x, d.y, d.z); }
// Euler angles of a rotation, each in [0, 360).
glm::vec3 EulerAngles(glm::quat q);
glm::quat AngleAxis(float degrees, glm::vec3 axis);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be;
// identity for a zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});
// Angle in degrees between two rotations.
float Angle(glm::quat a, glm::quat b);
// Turns from toward to by at most maxDegrees; reaches `to` exactly once within a step.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
glm::quat Slerp(glm::quat a, glm::quat b, float t);  // t clamped to [0, 1]
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

}  // namespace engine::Quat
