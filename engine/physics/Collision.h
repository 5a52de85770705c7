#pragma once
// What OnCollisionEnter receives: the other side of a contact that began in this step.
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

struct Collision {
    Ref<GameObject> gameObject;  // the other side: its rigidbody's object, else its collider's
    Ref<Collider> collider;      // the other side's collider
    Ref<Rigidbody> rigidbody;    // the other side's rigidbody, absent when it has none
    glm::vec3 point{0};          // a contact point, world position
    glm::vec3 normal{0};         // contact normal, pointing from the other side toward this one
    glm::vec3 relativeVelocity{0};  // the other side's velocity minus this side's, units/s

    // gameObject's transform, or null without one. Valid until the end of the frame.
    Transform* transform() const {
        GameObject* g = gameObject.tryGet();
        return g ? &g->transform() : nullptr;
    }
};

}  // namespace engine
