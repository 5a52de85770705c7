/*
 * Describes a sphere to the physics world from the component's fields, reporting a change only
 * when they differ from the last description.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/physics/internal/ShapeMath.h"

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) { t.Field("radius", &SphereCollider::radius); }

bool SphereCollider::UpdateShape(ColliderShape& shape) const {
    // A negative radius counts by its size: -0.5 gives 0.5.
    const float r = std::abs(radius);
    if (shape.kind == ShapeKind::Sphere && shape.center == center && shape.radius == r) return false;
    // Starts from defaults so that no field of an earlier description remains.
    shape = ColliderShape{};
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = r;
    return true;
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::SphereCollider, engine::Collider)
