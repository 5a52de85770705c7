#pragma once
// Exact tests between rays, spheres and the collider shapes (box, sphere, capsule) in
// world space; the queries use these rather than Bullet's iterative ones.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

// A collider's shape in its object's local space, before the object's scale.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float height = 2.0f;          // capsule, caps included
    int axis = 1;                 // capsule: 0 x, 1 y, 2 z
    bool upright = false;         // capsule stays along world y (character movers)
    float skin = 0.0f;            // character movers: the gap they keep to solids
    bool operator==(const ColliderShape&) const = default;
};

// A shape placed in the world.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // box axes
    glm::vec3 halfExtents{0.5f};                 // box, scaled
    float radius = 0.5f;                         // sphere, capsule, scaled
    float halfSegment = 0.0f;                    // capsule: half the distance between the cap centres
    glm::vec3 axis{0.0f, 1.0f, 0.0f};            // capsule direction, world axes
    glm::vec3 a{0.0f}, b{0.0f};                  // capsule: cap centres
};

// Places a local shape with its object's world position, rotation and scale.
WorldShape PlaceShape(const ColliderShape& local, glm::vec3 position, glm::quat rotation, glm::vec3 scale);

// Whether a sphere touches or overlaps the shape (within `tolerance`).
bool SphereTouches(const WorldShape& s, glm::vec3 center, float radius, float tolerance);

// Where a ray enters the shape: the distance t along the unit direction in [0, maxT] and
// the outward normal there. False on a miss, and when the origin lies inside the shape.
bool RayEnters(const WorldShape& s, glm::vec3 origin, glm::vec3 direction, float maxT, float& t,
               glm::vec3& normal);

// The point of segment [a, b] nearest to p.
glm::vec3 NearestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p);

}  // namespace engine
