/*
 * Keeps the engine's colliders in step with a Bullet world, reports their contacts and answers ray
 * and sphere queries. A step applies queued moves, copies transforms into Bullet, simulates once,
 * writes dynamic bodies back to their transforms, then gathers touches for the tracker to report.
 * A body is in the world while its index is 0 or more; a disabled one is parked, keeping its
 * Bullet object and broadphase entry, so code that meets a body through Bullet must check the
 * index. Queries test the shapes stored at the last sync and share scratch buffers, so they must
 * not overlap.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/ComponentCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHeap.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The world created last; a newer world replaces it, and a destructor clears it only if it still
// points to the world being destroyed.
PhysicsWorld* current = nullptr;

// Contacts and overlaps closer than this count as touching.
constexpr float kTouch = 1e-3f;
// Rays longer than this are cut here.
constexpr float kFarthest = 1.0e6f;
// Room reserved up front for the collider lists, so they do not reallocate until more than this
// many colliders are in them.
constexpr size_t kReservedColliders = 4096;
// Capacity of one path sweep; hits beyond it are dropped.
constexpr int kPathHits = 32;

btVector3 ToBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
btQuaternion ToBt(glm::quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

ColliderBody* BodyOfProxy(const btBroadphaseProxy* p) {
    return p ? BodyOf(static_cast<const btCollisionObject*>(p->m_clientObject)) : nullptr;
}

// Which pairs the simulation looks at: at least one side moves (a rigidbody or a mover),
// never two parts of one body, and a mover meets static solids only through its own
// sweeps in Move.
bool ShouldPair(const ColliderBody& x, const ColliderBody& y) {
    if (&x == &y) return false;
    if (x.kind == BodyKind::Static && y.kind == BodyKind::Static) return false;
    // The first operand matters: two colliders without a rigidbody both hold null here and must
    // not count as parts of one body.
    if (x.rigidbody && x.rigidbody == y.rigidbody) return false;
    if (x.kind == BodyKind::Mover && y.kind == BodyKind::Static && !y.trigger) return false;
    if (y.kind == BodyKind::Mover && x.kind == BodyKind::Static && !x.trigger) return false;
    return true;
}

// What blocks a mover: solids in the world, except its own object's and its children's.
bool BlocksMover(const ColliderBody& mover, const ColliderBody* o) {
    return o && o != &mover && o->index >= 0 && !o->trigger &&
           !o->collider->transform().IsChildOf(mover.collider->transform());
}

// A body that is leaving, removed, disabled or inactive no longer drives colliders; FindRigidbody
// then passes over it and goes on to the object's ancestors.
bool Counts(const Rigidbody& rb, bool leaving) {
    return !leaving && !ComponentCalls::Removed(rb) && rb.enabled() && rb.gameObject().activeInHierarchy();
}

// Every hit along a body's path in one step (continuous detection).
struct PathSweep : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        ColliderBody* body;
        btVector3 point;
        btVector3 normal;
    };
    explicit PathSweep(const ColliderBody& self) : self(self) {}
    // Parked bodies still have a broadphase entry, so the index check is what keeps them out of
    // the sweep.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody* o = BodyOfProxy(proxy);
        return o && o->index >= 0 && ShouldPair(self, *o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        // For the convex shapes used here Bullet gives the point and normal in world space, in
        // spite of their Local names.
        if (count < kPathHits) hits[count++] = Hit{BodyOf(r.m_hitCollisionObject), r.m_hitPointLocal, r.m_hitNormalLocal};
        // The fraction is never lowered, so Bullet does not shorten the sweep after a hit and
        // colliders behind the first one are found too.
        return m_closestHitFraction;  // keep looking for the others
    }
    const ColliderBody& self;
    Hit hits[kPathHits];
    int count = 0;
};

// The nearest solid in front of a mover's sweep.
struct MoverSweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    // The direction is normalized, so from and to must differ; SweepMover returns early for tiny
    // moves to ensure that.
    MoverSweepCallback(const ColliderBody& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return BlocksMover(self, BodyOfProxy(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
        // A surface the mover slides along or leaves does not stop it.
        if (r.m_hitNormalLocal.dot(direction) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, inWorld);
    }
    const ColliderBody& self;
    btVector3 direction;
};

// The deepest overlap of a mover's probe capsule with a solid.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const ColliderBody& self, const btCollisionObject& probe) : self(self), probe(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return BlocksMover(self, BodyOfProxy(proxy)); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Distances are negative for overlaps. Since deepest starts at 0, points that merely come
        // close are ignored, and of -0.02 and -0.05 the latter is kept.
        const float d = cp.getDistance();
        if (d < deepest) {
            deepest = d;
            // The normal on B points from B to A; push the probe away from the other.
            push = w0->getCollisionObject() == &probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }
    const ColliderBody& self;
    const btCollisionObject& probe;
    float deepest = 0.0f;
    btVector3 push{0, 0, 0};
};

}  // namespace

// A mover reports the velocity it keeps itself; for other bodies this is the one stored by the
// last sync or just before the simulation, so it does not yet include the response to an impact.
glm::vec3 BodyVelocity(const ColliderBody& b) {
    if (b.mover) return b.mover->velocity();
    return b.velocity;
}

// Decides which pairs enter Bullet's pair cache. The answer depends on a body's kind, trigger flag
// and index, and Bullet does not ask again for a cached pair, so a change of these must drop the
// body's pairs and find them anew, as Rebuild does.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ColliderBody* a = BodyOfProxy(p0);
        const ColliderBody* b = BodyOfProxy(p1);
        return a && b && a->index >= 0 && b->index >= 0 && ShouldPair(*a, *b);
    }
};

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : settings_(settings) {
    // Comes before the Bullet objects below, so that the memory they take comes from the physics
    // heap from the start.
    PhysicsHeap::Install();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<BodyWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<PairFilter>();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(settings_.gravity));
    // Statics moved by code update their bounds themselves (SyncOne).
    world_->setForceUpdateAllAabbs(false);
    // The last argument asks for the callback before the simulation tick rather than after it, so
    // PreTick clears trigger manifolds before collision detection fills them again.
    world_->setInternalTickCallback(&PhysicsWorld::PreTick, this, true);
    colliders_.reserve(kReservedColliders);
    moving_.reserve(kReservedColliders);
    scratch_.reserve(kReservedColliders);
    pendingMoves_.reserve(256);
    nodeStack_.reserve(1024);
    current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders in the world and those parked in Bullet's while disabled.
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    // Bodies belong to their colliders, which may outlive the world. Resetting index and parked
    // turns a later Remove or Forget into a no-op instead of a call into a destroyed world.
    while (objects.size() > 0) {
        btCollisionObject* o = objects[objects.size() - 1];
        if (ColliderBody* b = BodyOf(o)) {
            b->index = -1;
            b->parked = false;
        }
        world_->removeCollisionObject(o);
    }
    colliders_.clear();
    if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return current; }

// The copy in settings_ is needed as well, because ConfigureObject reads it when a body becomes
// dynamic or switches gravity on.
void PhysicsWorld::SetGravity(glm::vec3 g) {
    settings_.gravity = g;
    world_->setGravity(ToBt(g));
}

PhysicsWorld::Pose PhysicsWorld::PoseOf(const GameObject& g) {
    const Transform& t = g.transform();
    // For a root object the local values are the world values, so the walk up the hierarchy is
    // skipped.
    if (!t.parent()) return Pose{t.localPosition(), t.localRotation(), t.localScale()};
    return Pose{t.position(), t.rotation(), t.lossyScale()};
}

// Returns the nearest rigidbody that counts, starting at the object itself and going up through
// its parents, or null. A disabled body on the object does not hide an enabled one on a parent.
Rigidbody* PhysicsWorld::FindRigidbody(const GameObject& g) {
    for (const Transform* t = &g.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && Counts(*rb, rb->leaving_)) return rb;
    return nullptr;
}

// ---- membership ----

ColliderBody& PhysicsWorld::EnsureBody(Collider& c) {
    if (!c.body_) {
        c.body_ = std::make_unique<ColliderBody>();
        c.body_->collider = &c;
        c.body_->mover = dynamic_cast<CharacterMover*>(&c);
        c.body_->handle = c.handle();
    }
    return *c.body_;
}

void PhysicsWorld::Add(Collider& c) {
    ColliderBody& b = EnsureBody(c);
    // Adding a collider that is already in the world changes nothing, not even its serial.
    if (b.index >= 0) return;
    b.handle = c.handle();  // a pooled copy comes back under a new handle
    // A fresh serial on each join keeps reports and query results in join order; a collider that
    // is disabled and enabled again moves to the end.
    b.serial = nextSerial_++;
    b.rigidbody = FindRigidbody(c.gameObject());
    // A mover is never a trigger, whatever its isTrigger field says.
    b.trigger = !b.mover && c.isTrigger;
    const bool reshaped = c.UpdateShape(b.local);
    const Pose p = PoseOf(c.gameObject());
    const bool rescaled = p.scale != b.scale;
    b.scale = p.scale;
    b.objectPosition = p.position;
    b.objectRotation = p.rotation;
    b.world = PlaceShape(b.local, p.position, p.rotation, p.scale);
    b.velocity = glm::vec3(0.0f);
    b.contactCount = 0;
    // A collider switched off and on again keeps its shape and its place in Bullet's world:
    // re-enabling allocates nothing.
    if (!b.shape || reshaped || rescaled) MakeShape(b);
    if (!b.object) {
        // Created with zero mass and therefore static; ConfigureObject sets the real mass and
        // flags below.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, b.shape.get(), btVector3(0, 0, 0));
        b.object = std::make_unique<btRigidBody>(info);
        b.object->setUserPointer(&b);
    } else {
        b.object->setCollisionShape(b.shape.get());
    }
    const btTransform t = ColliderTransform(b, p);
    b.object->setWorldTransform(t);
    b.object->setInterpolationWorldTransform(t);
    // Read before ConfigureObject changes the flags, so that Resort can tell whether the body
    // changed sides between static and non-static. Parking leaves the static flag alone, so this
    // holds for a returning body too.
    const bool wasStatic = b.object->isStaticObject();
    // Needs b.rigidbody set above, and may make this collider the primary one of that rigidbody.
    b.kind = ResolveKind(b);
    ConfigureObject(b);
    b.index = static_cast<int>(colliders_.size());
    colliders_.push_back(&b);
    UpdateMoving(b);
    // A parked body is still in Bullet's world, so adding it again would enter it twice. Its
    // bounds are refreshed before FindPairs, which reads them, and its pairs must be looked up
    // because Remove dropped them.
    if (b.parked) {
        b.parked = false;
        Resort(b, wasStatic);
        world_->updateSingleAabb(b.object.get());
        FindPairs(b);
    } else {
        // The group and mask of -1 admit everything; with a filter callback installed, PairFilter
        // alone decides.
        world_->addRigidBody(b.object.get(), -1, -1);
    }
}

void PhysicsWorld::FindPairs(ColliderBody& b) {
    // What Bullet does for a body that joins: its bounds against both trees of bounds.
    struct AddPairs : btDbvt::ICollide {
        using btDbvt::ICollide::Process;
        // Every overlapping leaf is offered to the cache, which asks PairFilter and ignores pairs
        // it already holds.
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
            // The body's own leaf lies in one of the trees and overlaps its own bounds.
            if (other != self) cache->addOverlappingPair(self, other);
        }
        btBroadphaseProxy* self = nullptr;
        btOverlappingPairCache* cache = nullptr;
    } policy;
    policy.self = b.object->getBroadphaseHandle();
    policy.cache = world_->getPairCache();
    if (!policy.self) return;
    // Uses the bounds stored in the proxy, so callers must run updateSingleAabb first when the
    // body has moved or changed shape.
    const btDbvtVolume bounds = btDbvtVolume::FromMM(policy.self->m_aabbMin, policy.self->m_aabbMax);
    for (btDbvt& set : broadphase_->m_sets) set.collideTVNoStackAlloc(set.m_root, bounds, nodeStack_, policy);
}

// Takes the collider out of Bullet's world completely, where Remove only parks it. The body object
// itself stays, so a later Add enters it again as a new member.
void PhysicsWorld::Forget(Collider& c) {
    Remove(c);
    if (!c.body_ || !c.body_->parked) return;
    world_->removeRigidBody(c.body_->object.get());
    c.body_->parked = false;
}

// Keeps moving_ equal to the bodies that need work each step: dynamic bodies, movers, and parts
// that follow a dynamic rigidbody. Call it after a change of kind, index or rigidbody; if
// membership is already right it does nothing.
void PhysicsWorld::UpdateMoving(ColliderBody& b) {
    const bool part = b.kind == BodyKind::Kinematic && b.rigidbody && !b.rigidbody->isKinematic;
    const bool want = b.index >= 0 && (b.kind == BodyKind::Dynamic || b.kind == BodyKind::Mover || part);
    if (want == (b.movingIndex >= 0)) return;
    if (want) {
        b.movingIndex = static_cast<int>(moving_.size());
        moving_.push_back(&b);
    } else {
        // The last entry fills the gap: taking A from [A, B, C] leaves [C, B]. If b is itself the
        // last entry, it is written over itself, which is why its own index is set to -1 only at
        // the end.
        ColliderBody* last = moving_.back();
        moving_[static_cast<size_t>(b.movingIndex)] = last;
        last->movingIndex = b.movingIndex;
        moving_.pop_back();
        b.movingIndex = -1;
    }
}

// Builds shape and Bullet object ahead of time by joining and leaving at once, so that the first
// real Add finds a parked body and reuses both. A collider that is in the world or parked is
// already prepared.
void PhysicsWorld::Prepare(Collider& c) {
    if (c.body_ && (c.body_->index >= 0 || c.body_->parked)) return;
    Add(c);
    Remove(c);
    // Waiting far below the level, spread out: queries and the broadphase's trees near the
    // play never meet the crowd of copies a pool keeps ready.
    ColliderBody& b = *c.body_;
    btTransform depot = b.object->getWorldTransform();
    // Spreads waiting bodies over a grid of 256 by 256 places, 4 units apart: serial 300 gives x =
    // 4 * 44 = 176 and z = 4 * 1 = 4. Add sets the real transform again, so nothing has to undo
    // this.
    depot.setOrigin(btVector3(4.0f * static_cast<float>(b.serial % 256), -100000.0f, 4.0f * static_cast<float>(b.serial / 256 % 256)));
    b.object->setWorldTransform(depot);
    world_->updateSingleAabb(b.object.get());
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.body_ || c.body_->index < 0) return;
    ColliderBody& b = *c.body_;
    // Parked rather than taken out: it keeps its broadphase entry for when it comes back and
    // meets nothing (the pair filter and every query skip it). It sleeps, so that Bullet's
    // steps pass it by; the broadphase nodes it moves between come from the physics heap.
    btRigidBody& o = *b.object;
    // Dropping the pairs also drops their manifolds, so CollectManifolds cannot find an old
    // contact of the parked body.
    world_->getPairCache()->removeOverlappingPairsContainingProxy(o.getBroadphaseHandle(), dispatcher_.get());
    // The static flag is left as it was, since Add compares it later; ConfigureObject clears the
    // two flags set here.
    o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    o.setGravity(btVector3(0, 0, 0));
    o.setLinearVelocity(btVector3(0, 0, 0));
    o.setAngularVelocity(btVector3(0, 0, 0));
    o.forceActivationState(ISLAND_SLEEPING);
    b.parked = true;
    // The last collider takes the freed slot, so colliders_ is not in join order; whoever needs
    // that order sorts by serial. The index is cleared after the move because b may be the last
    // one.
    ColliderBody* last = colliders_.back();
    colliders_[static_cast<size_t>(b.index)] = last;
    last->index = b.index;
    colliders_.pop_back();
    b.index = -1;
    // Must follow the index reset: a body outside the world is not wanted in moving_, and this
    // call takes it out.
    UpdateMoving(b);
    b.contactCount = 0;
    tracker_.Drop(b);
    Rigidbody* rb = b.rigidbody;
    b.rigidbody = nullptr;
    // The link is cleared before RigidbodyChanged, so that ResolveKind can give the primary role
    // to another collider. This one is skipped there because its index is already -1.
    if (rb && rb->primary_ == &c) {
        rb->primary_ = nullptr;
        RigidbodyChanged(*rb);  // another collider of the object takes over the body
    }
}

// Finds the rigidbody and kind of each collider in the world below the body's object again. The
// whole subtree is visited because colliders on children follow a body on a parent, and those with
// a nearer body of their own keep it.
void PhysicsWorld::RigidbodyChanged(Rigidbody& rb) {
    // A body that no longer counts gives up its primary collider, so it can claim one afresh when
    // it returns.
    if (!Counts(rb, rb.leaving_)) rb.primary_ = nullptr;
    std::vector<const GameObject*>& stack = subtreeStack_;
    stack.clear();
    stack.push_back(&rb.gameObject());
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        for (const auto& comp : g->components()) {
            auto* c = dynamic_cast<Collider*>(comp.get());
            if (!c || !c->body_ || c->body_->index < 0) continue;
            ColliderBody& b = *c->body_;
            b.rigidbody = FindRigidbody(*g);
            const BodyKind want = ResolveKind(b);
            if (want != b.kind) Rebuild(b, want);
        }
        for (int i = 0; i < g->transform().childCount(); ++i) stack.push_back(&g->transform().GetChild(i).gameObject());
    }
}

// Null means the rigidbody has no simulated Bullet body at the moment: it is kinematic, has no
// collider of its own in the world, or is not active.
btRigidBody* PhysicsWorld::DynamicBodyOf(const Rigidbody& rb) const {
    if (!rb.primary_ || !rb.primary_->body_) return nullptr;
    const ColliderBody& b = *rb.primary_->body_;
    return b.index >= 0 && b.kind == BodyKind::Dynamic ? b.object.get() : nullptr;
}

// Not a pure lookup: the first collider on a dynamic rigidbody's own object claims primary_ and
// becomes Dynamic. Further colliders become Kinematic and follow, so a box and a sphere on one
// object give one simulated body and one follower.
BodyKind PhysicsWorld::ResolveKind(ColliderBody& b) {
    if (b.mover) return BodyKind::Mover;
    Rigidbody* rb = b.rigidbody;
    if (!rb) return BodyKind::Static;
    if (rb->isKinematic) return BodyKind::Kinematic;
    if (&rb->gameObject() == &b.collider->gameObject() && (!rb->primary_ || rb->primary_ == b.collider)) {
        rb->primary_ = b.collider;
        return BodyKind::Dynamic;
    }
    if (!rb->primary_ && !rb->warnedNoCollider_) {
        // SyncOne resolves kinds every step, so without this flag the warning would be logged
        // every step.
        rb->warnedNoCollider_ = true;
        Log::Warning(rb->describe() + ": a dynamic body is simulated with a collider on its own object; " +
                     b.collider->describe() + " only follows it");
    }
    return BodyKind::Kinematic;
}

// Changes the kind of an existing body without taking it out of Bullet's world. The static state
// is read before ConfigureObject overwrites it.
void PhysicsWorld::Rebuild(ColliderBody& b, BodyKind kind) {
    const bool wasStatic = b.object->isStaticObject();
    b.kind = kind;
    ConfigureObject(b);
    UpdateMoving(b);
    if (b.index >= 0) {
        // In place: the broadphase entry stays; its pairs are found again for the new kind.
        Resort(b, wasStatic);
        // Cached pairs were accepted under the old kind, so they are removed and looked up again
        // with the bounds brought up to date in between.
        world_->getPairCache()->removeOverlappingPairsContainingProxy(b.object->getBroadphaseHandle(), dispatcher_.get());
        world_->updateSingleAabb(b.object.get());
        FindPairs(b);
    }
    // A pair that no longer qualifies (its last moving side became static) ends quietly.
    tracker_.DropUnless(b, &ShouldPair);
}

void PhysicsWorld::Resort(ColliderBody& b, bool wasStatic) {
    // Bullet sorts bodies into static and non-static when they join, so only a change between the
    // two needs more than new flags.
    if (wasStatic != b.object->isStaticObject()) world_->Resort(*b.object);
}

// Writes kind, mass, flags, gravity, continuous detection and velocity into the Bullet object. The
// shape must exist, because the inertia comes from it, and kind, trigger and rigidbody must be up
// to date. For a dynamic body it overwrites Bullet's velocity with the rigidbody's stored one, so
// a caller that reconfigures a body in motion saves the current velocity there first.
void PhysicsWorld::ConfigureObject(ColliderBody& b) {
    btRigidBody& o = *b.object;
    Rigidbody* rb = b.rigidbody;
    b.continuous = rb && rb->collisionDetectionMode == CollisionDetectionMode::Continuous && b.kind != BodyKind::Mover;
    if (b.kind == BodyKind::Dynamic) {
        // Bullet treats zero mass as static, so a dynamic body gets at least this small mass.
        b.mass = std::max(rb->mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        b.shape->calculateLocalInertia(b.mass, inertia);
        o.setMassProps(b.mass, inertia);
    } else {
        b.mass = 0.0f;
        o.setMassProps(0.0f, btVector3(0, 0, 0));
    }
    o.updateInertiaTensor();
    // Read after setMassProps, which changes the static flag itself according to the mass.
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (b.kind == BodyKind::Kinematic || b.kind == BodyKind::Mover) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Triggers and moving parts never sleep: objects resting inside a trigger must go on
    // being reported. Static solids are left asleep; dynamic bodies may fall asleep.
    const bool awake = b.trigger || b.kind == BodyKind::Kinematic || b.kind == BodyKind::Mover;
    // Forced, because the ordinary setter does not leave DISABLE_DEACTIVATION once it is set.
    o.forceActivationState(awake ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (b.kind == BodyKind::Dynamic) {
        b.useGravity = rb->useGravity;
        // The flag stops Bullet from giving the body the world's gravity when it joins or when
        // that gravity changes; the acceleration is then set by hand.
        o.setFlags(b.useGravity ? (o.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (o.getFlags() | BT_DISABLE_WORLD_GRAVITY));
        o.setGravity(b.useGravity ? ToBt(settings_.gravity) : btVector3(0, 0, 0));
        if (b.continuous) {
            // The smallest extent decides, since a thin body slips through others soonest. A box
            // with half extents 0.5, 0.1 and 0.5 gets a threshold of 0.05 and a swept sphere of
            // radius 0.08, which fits inside it.
            float extent = std::numeric_limits<float>::max();
            switch (b.world.kind) {
                case ShapeKind::Box: extent = std::min({b.world.halfExtents.x, b.world.halfExtents.y, b.world.halfExtents.z}); break;
                case ShapeKind::Sphere:
                case ShapeKind::Capsule: extent = b.world.radius; break;
            }
            o.setCcdMotionThreshold(extent * 0.5f);
            o.setCcdSweptSphereRadius(extent * 0.8f);
        } else {
            o.setCcdMotionThreshold(0.0f);
            o.setCcdSweptSphereRadius(0.0f);
        }
        o.setLinearVelocity(ToBt(rb->velocity_));
        o.setAngularVelocity(ToBt(rb->angularVelocity_));
        o.activate(true);
    } else {
        o.setGravity(btVector3(0, 0, 0));
        o.setLinearVelocity(btVector3(0, 0, 0));
        o.setAngularVelocity(btVector3(0, 0, 0));
        o.setCcdMotionThreshold(0.0f);
    }
}

void PhysicsWorld::MakeShape(ColliderBody& b) {
    // Placed at the origin without rotation, so only the scaled dimensions are left; position and
    // rotation go into the Bullet transform instead.
    const WorldShape w = PlaceShape(b.local, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), b.scale);
    std::unique_ptr<btCollisionShape> shape;
    switch (b.local.kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(w.halfExtents));
            const float smallest = std::min({w.halfExtents.x, w.halfExtents.y, w.halfExtents.z});
            // A quarter of the smallest half extent keeps the margin inside thin boxes: 0.1 gives
            // 0.025, while 0.5 would give 0.125 and is capped at 0.04.
            box->setMargin(std::min(0.04f, smallest * 0.25f));
            shape = std::move(box);
            break;
        }
        case ShapeKind::Sphere: shape = std::make_unique<btSphereShape>(w.radius); break;
        case ShapeKind::Capsule: {
            // Bullet measures a capsule's height between the centers of its two end spheres,
            // without the caps.
            const float length = 2.0f * w.halfSegment;
            const int axis = b.local.upright ? 1 : std::clamp(b.local.axis, 0, 2);
            if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(w.radius, length);
            else if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(w.radius, length);
            else shape = std::make_unique<btCapsuleShape>(w.radius, length);
            // The sweep capsule is wider than the body by the skin, so a mover's sweeps stop that
            // far from a surface. A negative skin counts as zero.
            if (b.mover) b.sweepShape = std::make_unique<btCapsuleShape>(w.radius + std::max(b.local.skin, 0.0f), length);
            break;
        }
    }
    ++shapesMade_;
    if (b.object) {
        // The object gets the new shape before the old one is freed by the assignment below; the
        // other order would leave it pointing at a deleted shape for a moment.
        b.object->setCollisionShape(shape.get());
        // Cached collision data of the body's pairs was built for the old shape, so it is dropped
        // while the pairs themselves stay.
        if (b.index >= 0 && b.object->getBroadphaseHandle())
            world_->getPairCache()->cleanProxyFromPairs(b.object->getBroadphaseHandle(), dispatcher_.get());
    }
    b.shape = std::move(shape);
}

// A Bullet body sits at the center of its shape, not at the origin of the game object; WriteBack
// undoes this offset.
btTransform PhysicsWorld::ColliderTransform(const ColliderBody& b, const Pose& p) const {
    const WorldShape w = PlaceShape(b.local, p.position, p.rotation, p.scale);
    return btTransform(ToBt(w.rotation), ToBt(w.center));
}

// ---- the step ----

void PhysicsWorld::Step(float dt) {
    lastDt_ = dt;
    // Queued moves go into the transforms before SyncAll, which then treats them like any other
    // change, with a velocity and a sweep.
    ApplyBodyMoves();
    SyncAll(dt, true);
    for (ColliderBody* b : moving_) {
        if (b->kind != BodyKind::Dynamic) continue;
        b->velocity = ToGlm(b->object->getLinearVelocity());  // reports give the velocity at impact
        // The simulation overwrites the transform, so WriteBack needs this copy as the start of
        // its path sweep.
        if (b->continuous) b->stepStart = b->object->getWorldTransform();
    }
    world_->stepSimulation(dt, 0, dt);  // no sub-steps: exactly one step of dt
    // Sweeps in SyncAll and WriteBack add their touches before the manifolds are read. As the
    // first touch of a pair counts, the sweep's point and normal win when both find the same pair.
    WriteBack(dt);
    CollectManifolds();
    CollectMoverContacts();
    tracker_.EndStep();
}

// Brings Bullet and the query shapes up to date between steps. Touches found by its sweeps stay in
// the tracker until the next step ends.
void PhysicsWorld::SyncTransforms() {
    ApplyBodyMoves();
    SyncAll(lastDt_, true);
}

void PhysicsWorld::QueueMove(Rigidbody& rb) {
    // A body is queued once however often it is moved before the step; the target lives on the
    // rigidbody, so the last one set is applied.
    if (std::find(pendingMoves_.begin(), pendingMoves_.end(), Ref<Rigidbody>(&rb)) == pendingMoves_.end())
        pendingMoves_.push_back(Ref<Rigidbody>(&rb));
}

void PhysicsWorld::ApplyBodyMoves() {
    for (const Ref<Rigidbody>& ref : pendingMoves_) {
        Rigidbody* rb = ref.tryGet();
        // The body may have been destroyed since it was queued.
        if (!rb) continue;
        if (rb->hasMovePosition_) rb->transform().SetPosition(rb->movePosition_);
        if (rb->hasMoveRotation_) rb->transform().SetRotation(rb->moveRotation_);
        // Cleared so that an old target is not applied again when the body is next queued for only
        // a position or only a rotation.
        rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    }
    pendingMoves_.clear();
}

void PhysicsWorld::SyncAll(float dt, bool sweep) {
    // SyncOne may rebuild bodies but never adds or removes colliders.
    for (size_t i = 0; i < colliders_.size(); ++i) SyncOne(*colliders_[i], dt, sweep);
}

// Copies one collider's settings, shape and pose into Bullet, doing work only for what changed.
// Settings come first because they can change the kind, and the kind decides whether a new pose is
// a teleport or a motion.
void PhysicsWorld::SyncOne(ColliderBody& b, float dt, bool sweep) {
    Collider& c = *b.collider;
    btRigidBody& o = *b.object;
    // A plain static has no rigidbody to follow, so only its trigger flag can change here, and the
    // lookup of its kind is skipped.
    if (b.kind == BodyKind::Static && !b.rigidbody) {
        if (c.isTrigger != b.trigger) {
            // Dropped before the flag changes: the pair ends without a report and begins again
            // with the Enter that fits its new state.
            tracker_.Drop(b);
            b.trigger = c.isTrigger;
            Rebuild(b, BodyKind::Static);
        }
    } else if (!b.mover) {
        const BodyKind want = ResolveKind(b);
        const bool trigger = c.isTrigger;
        if (want != b.kind || trigger != b.trigger) {
            if (trigger != b.trigger) tracker_.Drop(b);
            b.trigger = trigger;
            Rebuild(b, want);
        } else if (Rigidbody* rb = b.rigidbody) {
            UpdateMoving(b);  // a part starts or stops following when its body turns dynamic
            const bool continuous = rb->collisionDetectionMode == CollisionDetectionMode::Continuous;
            // Mass is compared after the same lower bound that ConfigureObject applies; otherwise
            // a mass of 0 would differ from the stored 1e-4 and reconfigure the body every step.
            if (continuous != b.continuous ||
                (b.kind == BodyKind::Dynamic && (rb->useGravity != b.useGravity || std::max(rb->mass, 1e-4f) != b.mass))) {
                // Saved first, because ConfigureObject writes velocity_ back into Bullet and would
                // otherwise bring back an old speed.
                if (b.kind == BodyKind::Dynamic) rb->velocity_ = ToGlm(o.getLinearVelocity());
                ConfigureObject(b);
            }
        }
    }

    bool reshaped = c.UpdateShape(b.local);
    const Pose p = PoseOf(c.gameObject());
    reshaped |= p.scale != b.scale;
    // Compared with the pose recorded by the last sync, WriteBack or PlaceMover, so a pose that
    // physics itself wrote is not mistaken for a move by code.
    const bool moved = p.position != b.objectPosition || p.rotation != b.objectRotation;
    if (reshaped) {
        b.scale = p.scale;
        MakeShape(b);
        // Inertia depends on the shape, so a reshaped dynamic body is configured again.
        if (b.kind == BodyKind::Dynamic) {
            if (Rigidbody* rb = b.rigidbody) rb->velocity_ = ToGlm(o.getLinearVelocity());
            ConfigureObject(b);
        }
    }
    if (!moved && !reshaped) {
        // A body moved by transforms that did not move this time is at rest; without this it would
        // keep reporting its last velocity. Dynamic bodies keep the velocity Bullet gives them.
        if (b.kind != BodyKind::Dynamic) {
            b.velocity = glm::vec3(0.0f);
            if (b.kind == BodyKind::Kinematic && b.rigidbody && b.rigidbody->isKinematic) b.rigidbody->velocity_ = b.velocity;
        }
        return;
    }
    const btTransform to = ColliderTransform(b, p);
    if (b.kind == BodyKind::Dynamic) {
        // Code moved a dynamic body: it jumps there without a sweep, keeps its velocity and is
        // woken so that it reacts to its new surroundings.
        o.setWorldTransform(to);
        o.setInterpolationWorldTransform(to);
        o.activate(true);
    } else {
        // The sweep and the velocity both need the old transform, so they come before it is
        // replaced.
        if (sweep && b.continuous) SweepPath(b, o.getWorldTransform(), to);
        // Moving 0.1 units in a step of 0.02 s gives 5 units per second; a dt of zero gives no
        // velocity instead of a division by zero.
        b.velocity = dt > 0.0f ? (ToGlm(to.getOrigin()) - ToGlm(o.getWorldTransform().getOrigin())) / dt : glm::vec3(0.0f);
        if (b.kind == BodyKind::Kinematic && b.rigidbody && b.rigidbody->isKinematic) b.rigidbody->velocity_ = b.velocity;
        o.setWorldTransform(to);
    }
    // Automatic bounds updates are switched off for inactive bodies, so a moved static would
    // otherwise stay at its old place in the broadphase.
    world_->updateSingleAabb(&o);
    b.world = PlaceShape(b.local, p.position, p.rotation, p.scale);
    b.objectPosition = p.position;
    b.objectRotation = p.rotation;
}

void PhysicsWorld::WriteBack(float dt) {
    bool wrote = false;
    for (ColliderBody* bp : moving_) {
        ColliderBody& b = *bp;
        // A sleeping body has not moved, so its transform is left alone.
        if (b.kind != BodyKind::Dynamic || !b.object->isActive()) continue;
        const btTransform& t = b.object->getWorldTransform();
        const glm::quat rot = glm::normalize(ToGlm(t.getRotation()));
        // Undoes the offset between object and shape center: with scale 2, a local center at
        // height 0.5 and no rotation the offset is 1, so a body at height 3 puts its object at
        // height 2.
        const glm::vec3 centerOffset = rot * (b.scale * b.local.center);
        Transform& tr = b.collider->transform();
        tr.SetPositionAndRotation(ToGlm(t.getOrigin()) - centerOffset, rot);
        // Read back through the transform rather than kept from Bullet, since a parent can round
        // the values and SyncOne compares them exactly.
        const Pose p = PoseOf(b.collider->gameObject());
        b.objectPosition = p.position;
        b.objectRotation = p.rotation;
        b.world = PlaceShape(b.local, p.position, p.rotation, p.scale);
        if (b.continuous) SweepPath(b, b.stepStart, t);
        wrote = true;
    }
    if (!wrote) return;
    // Parts that follow a dynamic body move with it now, not a step later.
    for (size_t i = 0; i < moving_.size(); ++i) {
        // Walked by index because SyncOne can change moving_ through UpdateMoving.
        ColliderBody& b = *moving_[i];
        if (b.kind == BodyKind::Kinematic && b.rigidbody && !b.rigidbody->isKinematic) SyncOne(b, dt, false);
    }
}

// Adds a touch for each collider met between two positions, so a fast body reports things it
// passed within one step. Only the straight path counts, so a turn on the spot finds nothing.
void PhysicsWorld::SweepPath(ColliderBody& b, const btTransform& from, const btTransform& to) {
    // The length is squared, so moves shorter than 1e-5 units are skipped.
    if ((to.getOrigin() - from.getOrigin()).length2() < 1e-10f) return;
    PathSweep sweep(b);
    world_->convexSweepTest(static_cast<const btConvexShape*>(b.shape.get()), from, to, sweep, 0.0f);
    for (int i = 0; i < sweep.count; ++i) {
        ColliderBody* other = sweep.hits[i].body;
        if (!other || other->index < 0) continue;
        // The hit normal points from the other collider toward the swept one.
        tracker_.AddTouch(b, *other, b.trigger || other->trigger, ToGlm(sweep.hits[i].point),
                          ToGlm(sweep.hits[i].normal));
    }
}

void PhysicsWorld::PreTick(btDynamicsWorld* world, btScalar) {
    // Trigger contacts are read fresh every step: a kept point of a trigger manifold would
    // outlive the overlap and make the exit late.
    btDispatcher* d = world->getDispatcher();
    for (int i = 0; i < d->getNumManifolds(); ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        // Manifolds between two solids keep their points, which the solver reuses from step to
        // step to hold resting contacts steady.
        if (!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse()) m->clearManifold();
    }
}

void PhysicsWorld::CollectManifolds() {
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        ColliderBody* x = BodyOf(m->getBody0());
        ColliderBody* y = BodyOf(m->getBody1());
        if (!x || !y || x->index < 0 || y->index < 0) continue;
        // One touch stands for the whole manifold: its deepest point, the one with the smallest
        // distance.
        int best = 0;
        for (int k = 1; k < points; ++k)
            if (m->getContactPoint(k).getDistance() < m->getContactPoint(best).getDistance()) best = k;
        const btManifoldPoint& cp = m->getContactPoint(best);
        // With a gap of 0.0005 a contact is new or continuing; with a gap of 0.01 it counts only
        // for a solid pair already touching in the previous step, which prevents a flicker of
        // exits and enters.
        const bool trigger = x->trigger || y->trigger;
        // A solid contact starts when the shapes touch and lasts while Bullet keeps its points.
        const bool touching = cp.getDistance() <= kTouch || (!trigger && tracker_.IsActive(*x, *y));
        if (!touching) continue;
        const glm::vec3 point = (ToGlm(cp.getPositionWorldOnA()) + ToGlm(cp.getPositionWorldOnB())) * 0.5f;
        // Bullet's normal points from body 1 toward body 0, here from y toward x, as AddTouch
        // expects.
        tracker_.AddTouch(*x, *y, trigger, point, ToGlm(cp.m_normalWorldOnB));
    }
}

void PhysicsWorld::CollectMoverContacts() {
    for (ColliderBody* bp : moving_) {
        ColliderBody& b = *bp;
        if (b.kind != BodyKind::Mover) continue;
        for (int k = 0; k < b.contactCount; ++k) {
            const MoverContact& mc = b.contacts[static_cast<size_t>(k)];
            // The handle is checked first because the contact was stored during an earlier Move,
            // and its body may since have been destroyed along with its collider.
            if (!Object::IsAlive(mc.handle) || mc.body->index < 0 || mc.body->trigger) continue;
            tracker_.AddTouch(b, *mc.body, false, mc.point, mc.normal);
        }
    }
}

// ---- character movers ----

SweepResult PhysicsWorld::SweepMover(ColliderBody& mover, glm::vec3 from, glm::vec3 delta) {
    SweepResult r;
    const float length = glm::length(delta);
    // Written as a negation so that a NaN length is refused as well.
    if (!(length > 1e-6f)) return r;
    const btVector3 a = ToBt(from), b = ToBt(from + delta);
    MoverSweepCallback cb(mover, a, b);
    const btQuaternion still(0, 0, 0, 1);
    world_->convexSweepTest(static_cast<const btConvexShape*>(mover.sweepShape.get()), btTransform(still, a),
                            btTransform(still, b), cb, 0.0f);
    if (!cb.hasHit()) return r;
    r.hit = true;
    // The fraction is a part of the whole move: a hit at 0.25 of a move of 2 units lies 0.5 units
    // away.
    r.distance = cb.m_closestHitFraction * length;
    r.normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
    r.point = ToGlm(cb.m_hitPointWorld);
    r.body = BodyOf(cb.m_hitCollisionObject);
    return r;
}

// Pushes the sweep capsule out of solids and returns the corrected center without placing the
// mover. Each pass resolves only the deepest overlap, since in a corner one push can lead into
// another solid, and the loop ends after four passes at the latest.
glm::vec3 PhysicsWorld::Depenetrate(ColliderBody& mover, glm::vec3 position) {
    probe_.setCollisionShape(mover.sweepShape.get());
    for (int iteration = 0; iteration < 4; ++iteration) {
        probe_.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(position)));
        PenetrationCallback cb(mover, probe_);
        world_->contactTest(&probe_, cb);
        if (cb.deepest > -kTouch) break;
        // An overlap of 0.05 with an upward push raises the center by 0.05.
        position += ToGlm(cb.push) * (-cb.deepest);
    }
    // The probe must not keep a pointer to a shape that the mover owns and may replace.
    probe_.setCollisionShape(nullptr);
    return position;
}

void PhysicsWorld::PlaceMover(ColliderBody& mover, glm::vec3 capsuleCenter) {
    Transform& t = mover.collider->transform();
    t.SetPosition(capsuleCenter - t.rotation() * mover.local.center);
    const Pose p = PoseOf(mover.collider->gameObject());
    // Recording the new pose keeps the next SyncOne from taking this move for one made by code.
    mover.objectPosition = p.position;
    mover.objectRotation = p.rotation;
    mover.world = PlaceShape(mover.local, p.position, p.rotation, p.scale);
    mover.object->setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(mover.world.center)));
    world_->updateSingleAabb(mover.object.get());
}

// ---- queries ----

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction q) const {
    // An explicit choice in the call wins; the project setting applies only to UseGlobal.
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && settings_.queriesHitTriggers);
}

namespace {

bool Accepts(const ColliderBody& b, LayerMask mask, bool hitTriggers) {
    return b.index >= 0 && (hitTriggers || !b.trigger) && mask.Contains(b.collider->gameObject().layer());
}

// Visits the broadphase leaves along a ray and keeps the nearest entry. The leaves only match by
// bounds, so the stored shape is tested exactly. bestT must be set to the ray's reach before the
// walk.
struct RayPolicy : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        ColliderBody* b = BodyOfProxy(static_cast<const btBroadphaseProxy*>(leaf->data));
        if (!b || !Accepts(*b, mask, triggers)) return;
        float t;
        glm::vec3 n;
        if (!RayEnters(b->world, origin, direction, bestT, t, n)) return;
        // At equal distance the collider that joined first wins, so the result does not depend on
        // the order in which the trees are walked.
        if (best && t == bestT && b->serial > best->serial) return;
        best = b, bestT = t, bestNormal = n;
    }
    LayerMask mask;
    bool triggers = false;
    glm::vec3 origin, direction;
    float bestT;
    glm::vec3 bestNormal{0.0f};
    ColliderBody* best = nullptr;
};

}  // namespace

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction q, RaycastHit* hit) {
    // Cleared before the checks, so a miss or a refused ray never leaves an old hit behind.
    if (hit) *hit = RaycastHit{};
    const float len = glm::length(direction);
    // The negated comparisons also refuse NaN; a distance of zero is allowed.
    if (!(len > 1e-12f) || !(maxDistance >= 0.0f)) return false;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z) || !std::isfinite(len))
        return false;
    const glm::vec3 d = direction / len;
    // This also makes an infinite maxDistance finite, which the end point below needs.
    const float reach = std::min(maxDistance, kFarthest);
    const bool triggers = HitsTriggers(q);

    RayPolicy policy;
    policy.mask = mask;
    policy.triggers = triggers;
    policy.origin = origin;
    policy.direction = d;
    policy.bestT = reach;

    const btVector3 from = ToBt(origin), to = ToBt(origin + d * reach);
    btVector3 inverse;
    // A zero component would divide by zero, so it gets a huge inverse instead. Straight down, (0,
    // -1, 0), gives an inverse of -1 in y and a set sign only there; the signs choose which side
    // of a box the ray enters.
    for (int i = 0; i < 3; ++i) inverse[i] = d[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / d[i];
    unsigned int signs[3] = {inverse[0] < 0.0f, inverse[1] < 0.0f, inverse[2] < 0.0f};
    const btVector3 zero(0, 0, 0);
    // Both broadphase trees share one policy, so a hit in the first also limits what counts in the
    // second.
    for (btDbvt& set : broadphase_->m_sets)
        set.rayTestInternal(set.m_root, from, to, inverse, signs, reach, zero, zero, nodeStack_, policy);
    if (!policy.best) return false;
    if (hit) {
        ColliderBody& b = *policy.best;
        hit->point = origin + d * policy.bestT;
        hit->normal = policy.bestNormal;
        hit->distance = policy.bestT;
        hit->collider = Ref<Collider>(b.collider);
        hit->rigidbody = Ref<Rigidbody>(b.rigidbody);
        // A hit on a part is credited to the object that carries its rigidbody; hit->collider
        // still names the exact part.
        hit->gameObject = Ref<GameObject>(b.rigidbody ? &b.rigidbody->gameObject() : &b.collider->gameObject());
    }
    return true;
}

namespace {

struct SpherePolicy : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        // Bullet's walk cannot be broken off from here, so after the first find the remaining
        // leaves are only skipped.
        if (stopAtFirst && found) return;
        ColliderBody* b = BodyOfProxy(static_cast<const btBroadphaseProxy*>(leaf->data));
        if (!b || !Accepts(*b, mask, triggers) || !SphereTouches(b->world, center, radius, kTouch)) return;
        found = true;
        if (out) out->push_back(b);
    }
    LayerMask mask;
    bool triggers = false;
    glm::vec3 center;
    float radius;
    bool stopAtFirst = false;
    bool found = false;
    std::vector<ColliderBody*>* out = nullptr;
};

// Runs a sphere query over the broadphase's trees: every collider the sphere touches
// goes to `out`, or the walk notes the first one found when only that is asked.
bool WalkSphere(btDbvtBroadphase& broadphase, btAlignedObjectArray<const btDbvtNode*>& stack, glm::vec3 center,
                float radius, LayerMask mask, bool triggers, std::vector<ColliderBody*>* out) {
    SpherePolicy policy;
    policy.mask = mask;
    policy.triggers = triggers;
    policy.center = center;
    policy.radius = radius;
    policy.stopAtFirst = out == nullptr;
    policy.out = out;
    // The bounds grow by the touch tolerance too; otherwise a shape just outside the radius that
    // SphereTouches would accept could be culled early.
    const glm::vec3 reach(radius + kTouch);
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBt(center - reach), ToBt(center + reach));
    for (btDbvt& set : broadphase.m_sets) set.collideTVNoStackAlloc(set.m_root, volume, stack, policy);
    return policy.found;
}

}  // namespace

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction q,
                                std::span<Collider*> results) {
    CollectOverlap(center, radius, mask, q);
    // When results is too small, the colliders that joined last are left out, and the return value
    // counts those written, not those found.
    const size_t n = std::min(scratch_.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = scratch_[i]->collider;
    return static_cast<int>(n);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction q) {
    CollectOverlap(center, radius, mask, q);
    std::vector<Collider*> out;
    out.reserve(scratch_.size());
    for (ColliderBody* b : scratch_) out.push_back(b->collider);
    return out;
}

// Leaves the overlapping colliders in scratch_ in join order, where the next overlap query
// overwrites them.
void PhysicsWorld::CollectOverlap(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction q) {
    scratch_.clear();
    // A negative or NaN radius finds nothing; zero is valid and tests a point.
    if (!(radius >= 0.0f)) return;
    WalkSphere(*broadphase_, nodeStack_, center, radius, mask, HitsTriggers(q), &scratch_);
    // The order of the trees changes as bodies move, so sorting by serial keeps equal queries
    // repeatable.
    std::sort(scratch_.begin(), scratch_.end(),
              [](const ColliderBody* x, const ColliderBody* y) { return x->serial < y->serial; });
}

bool PhysicsWorld::CheckSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggerInteraction q) {
    if (!(radius >= 0.0f)) return false;
    // Without an output list the walk only notes whether something was found, leaving scratch_
    // untouched and sorting nothing.
    return WalkSphere(*broadphase_, nodeStack_, center, radius, mask, HitsTriggers(q), nullptr);
}

}  // namespace engine
