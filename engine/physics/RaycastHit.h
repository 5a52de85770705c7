#pragma once
// The result of a ray cast: a value record. A default one is all zero, with no object.
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};       // world position of the hit
    glm::vec3 normal{0.0f};      // surface normal there, unit length, world axes
    float distance = 0.0f;       // from the ray's origin to `point`
    Ref<Collider> collider;      // the collider hit
    Ref<GameObject> gameObject;  // the object of the collider's rigidbody, else of the collider
    Ref<Rigidbody> rigidbody;    // the collider's rigidbody, absent when it has none

    // gameObject's transform, or null without one. Valid until the end of the frame.
    Transform* transform() const {
        GameObject* g = gameObject.tryGet();
        return g ? &g->transform() : nullptr;
    }
};

}  // namespace engine
