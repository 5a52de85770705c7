#pragma once
// A physics body for the colliders of its object (and of its children). Dynamic bodies
// are moved by the simulation and write their placement back to the transform after each
// step; kinematic bodies follow their transform (moved by code or by MovePosition).
//
// A dynamic body is simulated with the first collider of its own object that joined the
// world; further colliders of that object and colliders of its children follow it as
// kinematic parts. The fields are read at every physics step. A body without any collider
// in the world is not simulated.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

template <class T>
class TypeBuilder;
class Collider;

class Rigidbody : public Component {
public:
    float mass = 1.0f;          // kilograms (dynamic bodies)
    bool useGravity = true;     // dynamic bodies fall with the project's gravity
    bool isKinematic = false;   // moved by code, not by forces
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    // Units per second: the simulated velocity of a dynamic body, or the last step's
    // motion of a kinematic one.
    glm::vec3 velocity() const;
    // Sets a dynamic body's velocity (kinematic bodies ignore it).
    void SetVelocity(glm::vec3 v);
    // Radians per second, world axes.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 w);
    // Adds a force (newtons) that acts during the next physics step (dynamic bodies).
    void AddForce(glm::vec3 force);
    // Moves the body to a world position / rotation at the next physics step.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);
    // The body's world placement (its object's).
    glm::vec3 position() const;
    glm::quat rotation() const;

    static void Reflect(TypeBuilder<Rigidbody>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    Collider* primary_ = nullptr;  // the collider that carries the simulated body
    glm::vec3 velocity_{0.0f};     // wanted (before a body exists) or measured velocity
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 force_{0.0f};
    glm::vec3 movePosition_{0.0f};
    glm::quat moveRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    bool leaving_ = false;         // between OnDisable and the next OnEnable
    bool warnedNoCollider_ = false;
};

}  // namespace engine
