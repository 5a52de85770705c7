#pragma once
// A box collider: `size` along the object's local axes, scaled with the object.
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};  // edge lengths, local units

    static void Reflect(TypeBuilder<BoxCollider>& t);

protected:
    bool UpdateShape(ColliderShape& shape) const override;
};

}  // namespace engine
