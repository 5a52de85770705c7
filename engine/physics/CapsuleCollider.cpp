#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::DescribeShape(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ShapeKind::Capsule;
    out.center = center;
    out.radius = std::abs(radius);
    out.height = std::abs(height);
    out.axis = std::clamp(direction, 0, 2);
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::CapsuleCollider, engine::Collider)
