/*
 * Turns a collider's local shape plus its object's pose into world-space numbers, then answers
 * sphere-contact and ray-entry tests on them in closed form. PlaceShape does all the scaling and
 * rotating once, so SphereTouches and RayEnters read only the finished WorldShape. The capsule
 * tests rely on centre, axis, half segment and cap centres agreeing, as PlaceShape leaves them.
 * Nothing is kept between calls, and output arguments are written only on a hit.
 */
#include "engine/physics/internal/ShapeMath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Floor for scaled radii and box half extents, so a zero scale still leaves a shape with positive
// size.
constexpr float kMinSize = 1e-4f;

float MaxOf(float a, float b) { return a > b ? a : b; }

// Ray against a sphere; entry only.
bool RaySphere(glm::vec3 c, float r, glm::vec3 o, glm::vec3 d, float maxT, float& t, glm::vec3& n) {
    const glm::vec3 m = o - c;
    // Terms of t² + 2·bb·t + cc = 0, which holds only for a unit d. With r = 1 at the origin, o =
    // (0, 0, -3) and d = (0, 0, 1): cc = 8, bb = -3, disc = 1, so the hit is at 2.
    const float cc = glm::dot(m, m) - r * r;
    if (cc < 0.0f) return false;  // starts inside
    const float bb = glm::dot(m, d);
    if (bb > 0.0f) return false;  // outside and pointing away
    const float disc = bb * bb - cc;
    if (disc < 0.0f) return false;
    // The smaller root is the entry; the clamp keeps rounding from giving a slightly negative
    // distance when the ray starts on the surface.
    const float hit = std::max(0.0f, -bb - std::sqrt(disc));
    if (hit > maxT) return false;
    t = hit;
    n = glm::normalize(o + d * hit - c);
    return true;
}

}  // namespace

glm::vec3 NearestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A capsule with no straight part has a equal to b; dividing by len2 would then give NaN.
    if (len2 <= 0.0f) return a;
    const float s = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * s;
}

WorldShape PlaceShape(const ColliderShape& local, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    // Sizes take the scale without its sign, while the centre offset below keeps it, so a negative
    // scale mirrors the offset but never shrinks a size below zero.
    const glm::vec3 s = glm::abs(scale);
    WorldShape w;
    w.kind = local.kind;
    w.rotation = rotation;
    if (local.upright) {
        // An upright shape ignores scale, and the object's rotation swings its centre offset
        // without tilting the capsule.
        w.center = position + rotation * local.center;
        w.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    } else {
        w.center = position + rotation * (scale * local.center);
    }
    switch (local.kind) {
        case ShapeKind::Box:
            w.halfExtents = glm::max(local.halfExtents * s, glm::vec3(kMinSize));
            break;
        case ShapeKind::Sphere:
            w.radius = std::max(local.radius * MaxOf(s.x, MaxOf(s.y, s.z)), kMinSize);
            break;
        case ShapeKind::Capsule: {
            const int ax = local.upright ? 1 : std::clamp(local.axis, 0, 2);
            float radiusScale = 1.0f, lengthScale = 1.0f;
            if (!local.upright) {
                lengthScale = s[ax];
                // The thicker of the two cross axes decides: for axis 1 these are z and x.
                radiusScale = MaxOf(s[(ax + 1) % 3], s[(ax + 2) % 3]);
            }
            w.radius = std::max(local.radius * radiusScale, kMinSize);
            // Height includes both caps: height 2 with radius 0.5 gives 0.5. A height under twice
            // the radius gives 0, which leaves a sphere.
            w.halfSegment = std::max(0.0f, local.height * lengthScale * 0.5f - w.radius);
            glm::vec3 unit(0.0f);
            unit[ax] = 1.0f;
            w.axis = w.rotation * unit;
            w.a = w.center - w.axis * w.halfSegment;
            w.b = w.center + w.axis * w.halfSegment;
            break;
        }
    }
    return w;
}

bool SphereTouches(const WorldShape& s, glm::vec3 center, float radius, float tolerance) {
    const float reach = radius + tolerance;
    switch (s.kind) {
        case ShapeKind::Sphere: {
            const glm::vec3 d = center - s.center;
            const float r = s.radius + reach;
            return glm::dot(d, d) <= r * r;
        }
        case ShapeKind::Capsule: {
            const glm::vec3 d = center - NearestOnSegment(s.a, s.b, center);
            const float r = s.radius + reach;
            return glm::dot(d, d) <= r * r;
        }
        case ShapeKind::Box: {
            // In the box's own frame the nearest point is a plain clamp. A centre inside clamps to
            // itself, giving distance 0 and so a touch.
            const glm::vec3 local = glm::inverse(s.rotation) * (center - s.center);
            const glm::vec3 nearest = glm::clamp(local, -s.halfExtents, s.halfExtents);
            const glm::vec3 d = local - nearest;
            return glm::dot(d, d) <= reach * reach;
        }
    }
    return false;
}

bool RayEnters(const WorldShape& s, glm::vec3 origin, glm::vec3 direction, float maxT, float& t,
               glm::vec3& normal) {
    switch (s.kind) {
        case ShapeKind::Sphere:
            return RaySphere(s.center, s.radius, origin, direction, maxT, t, normal);
        case ShapeKind::Box: {
            const glm::quat inv = glm::inverse(s.rotation);
            const glm::vec3 o = inv * (origin - s.center);
            const glm::vec3 d = inv * direction;
            const glm::vec3 h = s.halfExtents;
            if (std::abs(o.x) < h.x && std::abs(o.y) < h.y && std::abs(o.z) < h.z) return false;  // inside
            float tNear = -1.0f, tFar = maxT;
            int enterAxis = -1;
            float enterSign = 0.0f;
            for (int i = 0; i < 3; ++i) {
                // A ray parallel to this pair of faces never crosses them, so it misses if it
                // starts outside them and otherwise leaves the range unchanged.
                if (std::abs(d[i]) < 1e-12f) {
                    if (o[i] < -h[i] || o[i] > h[i]) return false;
                    continue;
                }
                float t0 = (-h[i] - o[i]) / d[i];
                float t1 = (h[i] - o[i]) / d[i];
                float sign = -1.0f;  // entering through the face at -h
                if (t0 > t1) {
                    std::swap(t0, t1);
                    sign = 1.0f;
                }
                // The ray is in the box only after passing its last entry face. With half extents
                // 1, origin (-3, -2, 0) and direction (0.8, 0.6, 0), x enters at 2.5 and y at
                // about 1.67, so t is 2.5 and the normal is -x.
                if (enterAxis < 0 || t0 > tNear) {
                    tNear = t0;
                    enterAxis = i;
                    enterSign = sign;
                }
                tFar = std::min(tFar, t1);
                if (tNear > tFar) return false;
            }
            if (enterAxis < 0 || tNear < 0.0f || tNear > maxT) return false;
            t = tNear;
            glm::vec3 n(0.0f);
            n[enterAxis] = enterSign;
            normal = s.rotation * n;
            return true;
        }
        case ShapeKind::Capsule: {
            {
                // Tested against the whole capsule first, because an origin in the middle part can
                // lie outside both cap spheres and would otherwise hit one from within.
                const glm::vec3 d = origin - NearestOnSegment(s.a, s.b, origin);
                if (glm::dot(d, d) < s.radius * s.radius) return false;  // inside
            }
            bool found = false;
            // Shrinks with each hit and serves as the next test's limit, so a later surface wins
            // only if it is no farther.
            float best = maxT;
            glm::vec3 bestN(0.0f);
            float ct;
            glm::vec3 cn;
            if (RaySphere(s.a, s.radius, origin, direction, best, ct, cn)) {
                found = true, best = ct, bestN = cn;
            }
            if (s.halfSegment > 0.0f) {
                if (RaySphere(s.b, s.radius, origin, direction, best, ct, cn)) {
                    found = true, best = ct, bestN = cn;
                }
                // The side: a cylinder about the axis between the cap centres.
                const glm::vec3 m = origin - s.a;
                // Dropping the part along the axis leaves a ray against a circle. dPerp is no
                // longer unit length, so qa stays in the quadratic; near zero, the ray runs along
                // the axis and can enter only through a cap.
                const glm::vec3 dPerp = direction - s.axis * glm::dot(direction, s.axis);
                const glm::vec3 mPerp = m - s.axis * glm::dot(m, s.axis);
                const float qa = glm::dot(dPerp, dPerp);
                if (qa > 1e-12f) {
                    const float qb = glm::dot(mPerp, dPerp);
                    const float qc = glm::dot(mPerp, mPerp) - s.radius * s.radius;
                    const float disc = qb * qb - qa * qc;
                    if (disc >= 0.0f) {
                        const float side = (-qb - std::sqrt(disc)) / qa;
                        if (side >= 0.0f && side <= best) {
                            const float along = glm::dot(m + direction * side, s.axis);
                            // Measured from a, so the straight part spans 0 to twice the half
                            // segment; beyond it the caps decide.
                            if (along >= 0.0f && along <= 2.0f * s.halfSegment) {
                                const glm::vec3 p = origin + direction * side;
                                found = true, best = side;
                                bestN = glm::normalize(p - (s.a + s.axis * along));
                            }
                        }
                    }
                }
            }
            if (!found) return false;
            t = best;
            normal = bestN;
            return true;
        }
    }
    return false;
}

}  // namespace engine
