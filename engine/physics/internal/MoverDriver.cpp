/*
 * Each LateUpdate turns the reflected velocity and gravity into one move of the object's
 * CharacterMover, and does nothing while the object has no mover.
 */
#include "engine/physics/internal/MoverDriver.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMover.h"

namespace engine {

void MoverDriver::Reflect(TypeBuilder<MoverDriver>& t) {
    t.Field("velocity", &MoverDriver::velocity).Field("gravity", &MoverDriver::gravity);
}

void MoverDriver::LateUpdate() {
    CharacterMover* mover = gameObject().FindComponent<CharacterMover>();
    if (!mover) return;
    const float dt = Time::deltaTime;
    // A small constant push keeps a grounded mover pressed onto the ground.
    fallSpeed_ = mover->isGrounded() ? -2.0f : fallSpeed_ + gravity * dt;
    // velocity.y is ignored: vertical motion comes from fallSpeed_ alone, for example -2 * 0.02 =
    // -0.04 units in a grounded frame of 0.02 s.
    mover->Move(glm::vec3(velocity.x, 0.0f, velocity.z) * dt + glm::vec3(0.0f, fallSpeed_ * dt, 0.0f));
}

}  // namespace engine

COURIER_TYPE(engine::MoverDriver)
