#pragma once
// A sphere collider; its radius scales with the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // local units

    static void Reflect(TypeBuilder<SphereCollider>& t);

protected:
    bool UpdateShape(ColliderShape& shape) const override;
};

}  // namespace engine
