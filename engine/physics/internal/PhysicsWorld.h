#pragma once
// Module-internal: the Bullet world behind the physics components, its per-step work
// (sync transforms moved by code, one Bullet step, write dynamic bodies back, reports)
// and the exact queries. One exists per engine, owned by the PhysicsSystem.
#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/LayerMask.h"
#include "engine/physics/internal/BodyWorld.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterMover;
class Collider;
class GameObject;
class Rigidbody;

struct PhysicsSettings {
    bool queriesHitTriggers = true;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};

// The nearest solid that a mover's sweep ran into.
struct SweepResult {
    bool hit = false;
    float distance = 0.0f;  // along the sweep, units
    glm::vec3 normal{0.0f};  // toward the mover
    glm::vec3 point{0.0f};
    ColliderBody* body = nullptr;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, or null.
    static PhysicsWorld* Current();

    // ---- membership ----
    void Add(Collider& c);
    void Remove(Collider& c);
    // Makes the collider's Bullet body and parks it, as a disabled collider's is.
    void Prepare(Collider& c);
    // Removes the collider and its Bullet body for good (the collider is going away).
    void Forget(Collider& c);
    // A rigidbody joined or left: its colliders (and its children's) take their new kind.
    void RigidbodyChanged(Rigidbody& rb);
    // The simulated body of a rigidbody, or null.
    btRigidBody* DynamicBodyOf(const Rigidbody& rb) const;
    // Moves a rigidbody to its MovePosition/MoveRotation target at the next step.
    void QueueMove(Rigidbody& rb);
    // The rigidbody that a collider on this object belongs to: the nearest one on the
    // object or above it that is enabled on an active object.
    static Rigidbody* FindRigidbody(const GameObject& g);

    // ---- the step ----
    void Step(float dt);
    // Takes transforms moved by code into the world now.
    void SyncTransforms();

    // ---- queries ----
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction q, RaycastHit* hit);
    int OverlapSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction q,
                      std::span<Collider*> results);
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction q);
    bool CheckSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction q);

    // ---- character movers ----
    // The nearest solid met by sweeping a mover's skin capsule from `from` by `delta`.
    SweepResult SweepMover(ColliderBody& mover, glm::vec3 from, glm::vec3 delta);
    // Pushes a mover's skin capsule at `position` out of the solids it overlaps; the new position.
    glm::vec3 Depenetrate(ColliderBody& mover, glm::vec3 position);
    // Takes a collider's changed fields or moved transform into the world now.
    void Refresh(ColliderBody& b) { SyncOne(b, lastDt_, false); }
    // Places a mover's capsule centre at `capsuleCenter` in the world and its object to match.
    void PlaceMover(ColliderBody& mover, glm::vec3 capsuleCenter);

    bool queriesHitTriggers() const { return settings_.queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { settings_.queriesHitTriggers = hit; }
    glm::vec3 gravity() const { return settings_.gravity; }
    void SetGravity(glm::vec3 g);
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    // Bullet shapes made so far: a new one only when a collider's shape or scale changes.
    uint64_t shapesMade() const { return shapesMade_; }
    size_t activePairs() const { return tracker_.activePairs(); }

private:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    class PairFilter;

    ColliderBody& EnsureBody(Collider& c);
    void Join(ColliderBody& b);
    void Leave(ColliderBody& b);
    BodyKind ResolveKind(ColliderBody& b);
    void Rebuild(ColliderBody& b, BodyKind kind);
    void ConfigureObject(ColliderBody& b);
    void MakeShape(ColliderBody& b);
    void FindPairs(ColliderBody& b);
    void Resort(ColliderBody& b, bool wasStatic);
    btTransform ColliderTransform(const ColliderBody& b, const Pose& p) const;
    void SyncOne(ColliderBody& b, float dt, bool sweep);
    void UpdateMoving(ColliderBody& b);
    void SyncAll(float dt, bool sweep);
    void ApplyBodyMoves();
    void WriteBack(float dt);
    void SweepPath(ColliderBody& b, const btTransform& from, const btTransform& to);
    void CollectManifolds();
    void CollectOverlap(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction q);
    void CollectMoverContacts();
    static void PreTick(btDynamicsWorld* world, btScalar dt);
    bool HitsTriggers(QueryTriggerInteraction q) const;
    static Pose PoseOf(const GameObject& g);

    PhysicsSettings settings_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<BodyWorld> world_;
    std::unique_ptr<PairFilter> filter_;

    std::vector<ColliderBody*> colliders_;  // in the world
    std::vector<ColliderBody*> moving_;     // dynamic bodies, their parts and movers (step work)
    std::vector<Ref<Rigidbody>> pendingMoves_;
    std::vector<ColliderBody*> scratch_;     // query candidates
    std::vector<const GameObject*> subtreeStack_;
    btAlignedObjectArray<const btDbvtNode*> nodeStack_;
    btCollisionObject probe_;  // movers' overlap probe, never in the world
    uint32_t nextSerial_ = 1;
    uint64_t shapesMade_ = 0;
    float lastDt_ = 0.02f;
    ContactTracker tracker_;
};

}  // namespace engine
