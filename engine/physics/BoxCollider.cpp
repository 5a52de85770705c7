#include "engine/physics/BoxCollider.h"

#include "engine/content/Reflection.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) { t.Field("size", &BoxCollider::size); }

void BoxCollider::DescribeShape(ColliderShape& out) const {
    out = ColliderShape{};
    out.kind = ShapeKind::Box;
    out.center = center;
    out.halfExtents = glm::abs(size) * 0.5f;
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::BoxCollider, engine::Collider)
