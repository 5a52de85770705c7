/*
 * Registers the material type and its one reflected field, the colour.
 */
#include "engine/render/Material.h"

#include "engine/core/Reflection.h"

namespace engine {

void Material::Reflect(TypeBuilder<Material>& t) {
    t.Field("color", &Material::color);
}

}  // namespace engine

COURIER_TYPE(engine::Material)
