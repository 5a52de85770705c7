#pragma once
// A colour material, shared by the renderers that name its file:
//   {"type": "Material", "color": "#8A8F99"}
#include <glm/vec4.hpp>

#include "engine/content/Asset.h"
#include "engine/core/TypeBuilderFwd.h"

namespace engine {

class Material : public Asset {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // linear factors, alpha unused (opaque)

    static void Reflect(TypeBuilder<Material>& t);
};

}  // namespace engine
