#pragma once
// Base of the physics shapes: a box, sphere or capsule (or a CharacterMover) that takes
// part in the physics world while it is enabled on an active object. A solid collider
// blocks bodies and movers; a trigger lets them through and reports the overlap.
//
// A collider belongs to the nearest Rigidbody on its object or above it (looked up when it
// joins the world and whenever a rigidbody joins or leaves). Without one it is static:
// code may still move its object, and the move is taken into the world at the next
// physics step. Shape fields (center, size, radius...) and isTrigger are read at every
// step as well.
//
// Reports (see Component): in the first physics step in which two colliders touch,
// OnTriggerEnter (a trigger on either side) or OnCollisionEnter (both solid); in every
// further step OnTriggerStay; in the first step apart OnTriggerExit. Only pairs with a
// rigidbody or a CharacterMover on at least one side report. Every component of both
// objects hears them (and of the rigidbody's object, when that is another one), disabled
// components too. Within a step: enters, then stays, then exits. A collider that leaves
// the world (disabled, deactivated, removed) ends its contacts with no report, not even
// OnTriggerExit; if it comes back, its contacts start again with an Enter.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class Rigidbody;
struct ColliderBody;
struct ColliderShape;

class Collider : public Component {
public:
    bool isTrigger = false;     // reports overlaps instead of blocking (ignored on a CharacterMover)
    glm::vec3 center{0.0f};     // the shape's centre in the object's local space

    Collider();
    ~Collider() override;

    // The rigidbody this collider belongs to, absent when it is static.
    Ref<Rigidbody> attachedRigidbody() const;
    // True while the collider takes part in the world (enabled, on an active object).
    bool inWorld() const;

    static void Reflect(TypeBuilder<Collider>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Prepare() override;
    // Brings `shape` (local space, before the object's scale) up to date with the fields;
    // true when anything changed.
    virtual bool UpdateShape(ColliderShape& shape) const = 0;

private:
    friend class PhysicsWorld;
    friend class CharacterMover;
    std::unique_ptr<ColliderBody> body_;  // Bullet side, made when the collider first joins
};

}  // namespace engine
