#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) { t.Field("radius", &SphereCollider::radius); }

void SphereCollider::DescribeShape(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ShapeKind::Sphere;
    out.center = center;
    out.radius = std::abs(radius);
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::SphereCollider, engine::Collider)
