#include "engine/physics/Physics.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {
namespace {
// Used while no engine runs (the project default).
bool fallbackHitTriggers = true;
}  // namespace

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) {
        // The caller may reuse one record for many rays; clearing it keeps an earlier hit from
        // showing.
        hit = RaycastHit{};
        return false;
    }
    return w->Raycast(origin, direction, maxDistance, mask, q, &hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    // Null tells the world that no hit details are wanted.
    return w && w->Raycast(origin, direction, maxDistance, mask, q, nullptr);
}

bool Physics::CheckSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->CheckSphere(center, radius, mask, q);
}

int Physics::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, LayerMask mask,
                                   QueryTriggerInteraction q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->OverlapSphere(center, radius, mask, q, results) : 0;
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                              QueryTriggerInteraction q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->OverlapSphere(center, radius, mask, q) : std::vector<Collider*>{};
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->queriesHitTriggers() : fallbackHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    // Only one of the two is written: a change made in a running world leaves the fallback as it
    // was.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetQueriesHitTriggers(hit);
    else fallbackHitTriggers = hit;
}

glm::vec3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    // Without a world this is the default of PhysicsSettings, whatever was passed to SetGravity
    // before.
    return w ? w->gravity() : PhysicsSettings{}.gravity;
}

void Physics::SetGravity(glm::vec3 g) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

}  // namespace engine
