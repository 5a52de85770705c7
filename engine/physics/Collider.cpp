/*
 * Ties a collider's component life to the physics world: each life-cycle hook passes the collider
 * to the current world, and does nothing when there is none.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Reflection.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // A parked body has index -1 but is still held by Bullet's world, so testing the index alone
    // would leave that world pointing at a destroyed collider.
    if (body_ && (body_->index >= 0 || body_->parked))
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->Forget(*this);
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    // In the world the stored link answers; otherwise the owner is looked up afresh.
    if (body_ && body_->index >= 0) return Ref<Rigidbody>(body_->rigidbody);
    return Ref<Rigidbody>(PhysicsWorld::FindRigidbody(gameObject()));
}

bool Collider::inWorld() const { return body_ && body_->index >= 0; }

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider::Prepare() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Prepare(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

}  // namespace engine

COURIER_TYPE(engine::Collider)
