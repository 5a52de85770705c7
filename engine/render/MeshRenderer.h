#pragma once
// Draws a built-in mesh at its object's world placement and scale, in one colour: the
// material's colour times `color` (white: the material's as it is; no material: `color`).
// Cameras draw it when its object's layer is in their culling mask.
#include <span>

#include <glm/vec4.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/RegistrySlot.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"

namespace engine {

class MeshRenderer : public Component {
public:
    PrimitiveType mesh = PrimitiveType::Box;
    Ref<Material> material;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool castShadows = true;
    bool receiveShadows = true;

    // The colour it is drawn with.
    glm::vec4 drawColor() const;

    // The enabled renderers on active objects, in no set order. Valid until a renderer is
    // enabled or disabled.
    static std::span<MeshRenderer* const> enabledRenderers();

    static void Reflect(TypeBuilder<MeshRenderer>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RegistrySlot listed_;
};

}  // namespace engine
