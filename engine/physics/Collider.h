#pragma once
// Base of the physics shapes: a box, sphere or capsule (or a CharacterMover) that takes
// part in the physics world while it is enabled on an active object. A solid collider
// blocks bodies and movers; a trigger lets them through and reports the overlap.
//
// A collider belongs to the nearest Rigidbody on its object or above it. Without one it
// is static: code may still move its object, and the move is taken into the world at the
// next physics step. Shape fields (center, size, radius...) and isTrigger are read at
// every step as well.
#include <cstdint>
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
    // The shape in the object's local space, before its scale.
    virtual void DescribeShape(ColliderShape& out) const = 0;

private:
    friend class PhysicsWorld;
    friend class CharacterMover;
    std::unique_ptr<ColliderBody> body_;  // Bullet side, made when the collider first joins
};

}  // namespace engine
