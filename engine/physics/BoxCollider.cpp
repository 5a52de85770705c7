/*
 * Keeps a box's physics shape in step with its size and center, reporting whether anything
 * changed.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Reflection.h"
#include "engine/physics/internal/ShapeMath.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) { t.Field("size", &BoxCollider::size); }

bool BoxCollider::UpdateShape(ColliderShape& shape) const {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    if (shape.kind == ShapeKind::Box && shape.center == center && shape.halfExtents == half) return false;
    // Starts from defaults so that no field of an earlier shape kind lingers and upsets later
    // comparisons.
    shape = ColliderShape{};
    shape.kind = ShapeKind::Box;
    shape.center = center;
    shape.halfExtents = half;
    return true;
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::BoxCollider, engine::Collider)
