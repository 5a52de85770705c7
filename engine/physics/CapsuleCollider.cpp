/*
 * Keeps a capsule's physics shape in step with its fields, reporting whether anything changed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/physics/internal/ShapeMath.h"

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

bool CapsuleCollider::UpdateShape(ColliderShape& shape) const {
    ColliderShape now;
    now.kind = ShapeKind::Capsule;
    now.center = center;
    now.radius = std::abs(radius);
    now.height = std::abs(height);
    // Out-of-range directions go to the nearest axis, so 5 becomes 2 (z).
    now.axis = std::clamp(direction, 0, 2);
    // Compares the sanitized values, so flipping the sign of radius counts as no change.
    if (now == shape) return false;
    shape = now;
    return true;
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::CapsuleCollider, engine::Collider)
