#pragma once
// A vertical capsule moved by code with collide-and-slide: Move sweeps it through the
// world at once (several sweeps, sliding along what it hits), climbs steps up to
// stepOffset, never climbs slopes steeper than slopeLimit and never ends inside a solid.
// It keeps skinWidth of air between itself and what it stands on or leans against.
//
// It is a Collider: triggers report it as `other`, queries hit it, and the solids it runs
// into get OnCollisionEnter at the next physics step (it counts like a kinematic body).
// Colliders of its own object and its children never block it. The capsule stays upright
// whatever the object's rotation; `center` turns with the object; scale is not applied.
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterMover : public Collider {
public:
    float height = 2.0f;           // whole capsule, caps included, units
    float radius = 0.5f;           // units
    float skinWidth = 0.08f;       // gap kept to solids, units
    float stepOffset = 0.3f;       // highest step climbed while grounded, units
    float slopeLimit = 45.0f;      // steepest walkable slope, degrees from level
    float minMoveDistance = 0.001f;  // shorter moves are ignored, units

    // Moves by a world-space displacement now and returns what was touched. Does nothing
    // (returns None) while the mover is disabled or not in the world. Moves shorter than
    // minMoveDistance leave it in place and keep the previous flags.
    CollisionFlags Move(glm::vec3 motion);
    // True when the last Move ended on something below it.
    bool isGrounded() const { return HasFlags(flags_, CollisionFlags::Below); }
    // What the last Move touched.
    CollisionFlags collisionFlags() const { return flags_; }
    // Units per second: the last Move's actual displacement over that frame's time.
    glm::vec3 velocity() const { return velocity_; }

    static void Reflect(TypeBuilder<CharacterMover>& t);

protected:
    bool UpdateShape(ColliderShape& shape) const override;

private:
    friend class PhysicsWorld;
    CollisionFlags flags_ = CollisionFlags::None;
    glm::vec3 velocity_{0.0f};
};

}  // namespace engine
