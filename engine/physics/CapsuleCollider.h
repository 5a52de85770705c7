#pragma once
// A capsule collider along one local axis (0 x, 1 y, 2 z). `height` is the whole length,
// caps included; a height below twice the radius makes a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;   // local units; scaled by the larger of the two other axes
    float height = 2.0f;   // local units; scaled by the axis's own scale
    int direction = 1;     // 0 x, 1 y, 2 z

    static void Reflect(TypeBuilder<CapsuleCollider>& t);

protected:
    bool UpdateShape(ColliderShape& shape) const override;
};

}  // namespace engine
