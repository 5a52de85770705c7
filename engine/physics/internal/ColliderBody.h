#pragma once
// Module-internal: the Bullet side of one collider, owned by the collider and kept while
// it lives (it leaves and rejoins the world with the collider's enabled state).
#include <array>
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/physics/internal/ShapeMath.h"

namespace engine {

class CharacterMover;
class Collider;
class Rigidbody;
struct ColliderBody;

enum class BodyKind : uint8_t {
    Static,     // no rigidbody: placed from its transform
    Kinematic,  // a kinematic rigidbody, or a part that follows a dynamic one
    Dynamic,    // the simulated body of a dynamic rigidbody
    Mover,      // a CharacterMover's capsule
};

// A solid that a mover's last Move ran into; reported as a collision at the next step.
struct MoverContact {
    ColliderBody* body = nullptr;
    ObjectHandle handle;  // of the collider, to tell that it still exists
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // toward the mover
};

struct ColliderBody {
    Collider* collider = nullptr;
    CharacterMover* mover = nullptr;
    ObjectHandle handle;
    uint32_t serial = 0;   // join order, for deterministic query and report order
    int index = -1;        // place in the world's list; -1 while out of the world
    bool parked = false;   // out of the world but kept in Bullet's, to come back without allocating
    int movingIndex = -1;  // place in the world's list of bodies that step work visits
    BodyKind kind = BodyKind::Static;
    Rigidbody* rigidbody = nullptr;  // attached, or null
    bool trigger = false;
    bool continuous = false;
    bool useGravity = true;
    float mass = 0.0f;

    ColliderShape local;            // as last described
    glm::vec3 scale{1.0f};          // object's scale at the last sync
    glm::vec3 objectPosition{0.0f};  // object placement at the last sync or write-back
    glm::quat objectRotation{1.0f, 0.0f, 0.0f, 0.0f};
    WorldShape world;               // exact shape for queries
    glm::vec3 velocity{0.0f};       // measured motion of the last step; dynamic bodies: at its start
    btTransform stepStart;          // dynamic bodies: where the current step began

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btConvexShape> sweepShape;  // movers: the capsule grown by the skin width
    std::unique_ptr<btRigidBody> object;

    std::array<MoverContact, 16> contacts{};  // movers: solids met by the last Move
    int contactCount = 0;
};

// Units per second, for reports: a dynamic body's at the start of the step, the measured
// motion of the others.
glm::vec3 BodyVelocity(const ColliderBody& b);

inline ColliderBody* BodyOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderBody*>(o->getUserPointer()) : nullptr;
}

}  // namespace engine
