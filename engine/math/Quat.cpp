/*
 * Builds, compares and blends rotations held as glm quaternions, taking and returning angles in
 * degrees. Slerp and RotateTowards share one unclamped blend and normalize its result, since the
 * blend itself does not. RotateTowards first measures the gap with Angle to turn a degree limit
 * into a blend fraction.
 */
#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/quaternion.hpp>

#include "engine/math/Mathf.h"

namespace engine::Quat {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

// Along the shorter arc; nearly equal rotations blend linearly, where the arc's sine
// would vanish.
glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t) {
    float cosAngle = glm::dot(a, b);
    // q and -q are the same rotation; flipping one picks the shorter arc.
    if (cosAngle < 0.0f) {
        b = -b;
        cosAngle = -cosAngle;
    }
    if (cosAngle > 1.0f - std::numeric_limits<float>::epsilon()) return a * (1.0f - t) + b * t;
    const float angle = Mathf::Acos(cosAngle);
    return (a * std::sin((1.0f - t) * angle) + b * std::sin(t * angle)) / std::sin(angle);
}

}  // namespace

glm::quat Euler(float x, float y, float z) {
    const glm::quat qx = glm::angleAxis(x * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(y * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(z * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    // Quaternion products act right to left, so z is applied first.
    return qy * qx * qz;
}

glm::vec3 EulerAngles(glm::quat q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1];
    // With this order m[2][1] is -sin(x); the clamp keeps rounding from pushing Asin out of its
    // domain.
    const float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
    float x = Mathf::Asin(sx);
    float y, z;
    // Near the poles cos(x) vanishes, and with it both arguments of each Atan2 below.
    if (std::fabs(sx) < 0.9999999f) {
        y = Mathf::Atan2(m[2][0], m[2][2]);
        z = Mathf::Atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll folds into yaw.
        z = 0.0f;
        y = Mathf::Atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    float len = glm::length(axis);
    if (len < 1e-6f) return identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / len);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    float flen = glm::length(forward);
    if (flen < 1e-6f) return identity();
    glm::vec3 f = forward / flen;
    glm::vec3 r = glm::cross(up, f);
    float rlen = glm::length(r);
    // Also taken when up is zero.
    if (rlen < 1e-6f) {
        // Up is parallel to forward: any right will do, pick one that is stable.
        r = glm::cross(std::fabs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
        rlen = glm::length(r);
    }
    r /= rlen;
    glm::vec3 u = glm::cross(f, r);
    // The columns are the images of +x, +y and +z, so +z turns into f.
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(glm::quat a, glm::quat b) {
    // The dot product is the cosine of half the angle, hence the doubling below. Its absolute
    // value makes q and -q count as equal.
    float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return dot > 1.0f - 0.000001f ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reports 0 for gaps under about 0.16 degrees, so those snap to the goal, and the
    // division below never sees zero.
    if (angle == 0.0f) return to;
    float t = std::min(1.0f, maxDegrees / angle);
    if (t >= 1.0f) return to;
    return glm::normalize(SlerpUnclamped(from, to, t));
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    return glm::normalize(SlerpUnclamped(a, b, Mathf::Clamp01(t)));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    glm::vec3 f = glm::normalize(from), t = glm::normalize(to);
    float d = glm::dot(f, t);
    if (d > 0.999999f) return identity();
    // Opposite directions leave the axis undefined; any perpendicular serves for the half turn,
    // with y replacing x when f lies along x.
    if (d < -0.999999f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), f);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), f);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    return glm::rotation(f, t);
}

}  // namespace engine::Quat
