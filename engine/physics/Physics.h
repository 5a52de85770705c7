#pragma once
// Queries over the physics world of the running engine. They see every collider in the
// world where the last physics step (or the last Move of a CharacterMover, or
// SyncTransforms) left it. Queries allocate nothing, except OverlapSphere's vector.
//
// A layer mask selects colliders by their object's layer. Trigger colliders count when
// the query says Collide, or with UseGlobal while queriesHitTriggers() is true. A ray
// that starts inside a collider does not hit that collider.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    // The nearest hit along the ray within maxDistance; `hit` is left zero on a miss.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Whether the ray hits anything within maxDistance.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = Mathf::Infinity,
                        LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Whether any collider touches or lies inside the sphere.
    static bool CheckSphere(glm::vec3 center, float radius, LayerMask mask = LayerMask::Everything(),
                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the sphere, in the order they joined the world
    // (scene file order for a loaded scene, then creation order); fills at most
    // results.size() of them and returns how many. The pointers are valid until the end
    // of the frame.
    static int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                                     LayerMask mask = LayerMask::Everything(),
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // The same in a new vector (allocates when something is found: prefer NonAlloc in frames).
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                                LayerMask mask = LayerMask::Everything(),
                                                QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // Whether queries count triggers by default; project settings "physics.queriesHitTriggers".
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Units per second squared; project settings "physics.gravity".
    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 g);
    // Takes transforms moved by code into the world now instead of at the next step.
    static void SyncTransforms();
};

}  // namespace engine
