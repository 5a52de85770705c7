/*
 * Gives code access to a rigidbody's motion, whether or not a simulated body exists yet. Velocity
 * calls go to the Bullet body when the world has one for this component, and fall back to the
 * stored fields otherwise. MovePosition and MoveRotation only record a target and queue the
 * component with the world. The life-cycle hooks set leaving_ and then tell the world that the
 * rigidbody changed.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {
namespace {

btVector3 ToBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }

// Null without a world or when the world has no dynamic body for this component; callers must test
// for it.
btRigidBody* BodyOf(const Rigidbody& rb) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->DynamicBodyOf(rb) : nullptr;
}

[[maybe_unused]] const bool modesRegistered = RegisterEnum<CollisionDetectionMode>(
    {{"Discrete", static_cast<int>(CollisionDetectionMode::Discrete)},
     {"Continuous", static_cast<int>(CollisionDetectionMode::Continuous)}});

}  // namespace

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = BodyOf(*this)) return ToGlm(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 v) {
    if (isKinematic) return;
    // Stored even when a body exists, so the wanted value is there while no body can hold it.
    velocity_ = v;
    if (btRigidBody* b = BodyOf(*this)) {
        b->setLinearVelocity(ToBt(v));
        // Bullet does not move a sleeping body, so the new velocity would have no effect until
        // something else woke it.
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = BodyOf(*this)) return ToGlm(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 w) {
    if (isKinematic) return;
    angularVelocity_ = w;
    if (btRigidBody* b = BodyOf(*this)) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    }
}

void Rigidbody::AddForce(glm::vec3 force) {
    if (btRigidBody* b = BodyOf(*this)) {
        // Bullet sums forces until the step: two calls with 10 along x act as 20.
        b->applyCentralForce(ToBt(force));
        b->activate(true);
    }
}

void Rigidbody::MovePosition(glm::vec3 p) {
    movePosition_ = p;
    // The flag tells a target at the origin from no target. A second call before the step replaces
    // the first.
    hasMovePosition_ = true;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->QueueMove(*this);
}

void Rigidbody::MoveRotation(glm::quat q) {
    moveRotation_ = q;
    hasMoveRotation_ = true;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->QueueMove(*this);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::OnEnable() {
    // Set before the call below, so that the world sees the new state when it looks at this
    // component.
    leaving_ = false;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RigidbodyChanged(*this);
}

void Rigidbody::OnDisable() {
    leaving_ = true;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RigidbodyChanged(*this);
}

void Rigidbody::OnDestroy() {
    leaving_ = true;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RigidbodyChanged(*this);
}

}  // namespace engine

COURIER_TYPE(engine::Rigidbody)
