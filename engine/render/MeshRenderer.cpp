/*
 * Keeps the list of enabled mesh renderers, works out their draw colour and describes their fields
 * to the reflection system. OnEnable and OnDisable pair up through listed_, the renderer's slot in
 * the list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

ComponentRegistry<MeshRenderer>& List() {
    static ComponentRegistry<MeshRenderer> list(ListOrder::Any, 4096);
    return list;
}

}  // namespace

glm::vec4 MeshRenderer::drawColor() const {
    // Multiplied channel by channel: a material red of 0.5 with a renderer red of 0.5 draws 0.25.
    if (const Material* m = material.tryGet()) return m->color * color;
    return color;
}

std::span<MeshRenderer* const> MeshRenderer::enabledRenderers() { return List().items(); }

void MeshRenderer::OnEnable() { List().Add(this, listed_); }

void MeshRenderer::OnDisable() { List().Remove(listed_); }

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Field("color", &MeshRenderer::color)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Check([](const MeshRenderer& r) -> std::string {
            // Numbers 0 (Box) to 4 (Plane) pass, 5 is reported. PrimitiveMesh indexes its array
            // with this value without a check.
            const int m = static_cast<int>(r.mesh);
            return m >= 0 && m < kPrimitiveCount ? "" : "mesh: no built-in mesh number " + std::to_string(m);
        });
}

}  // namespace engine

COURIER_TYPE(engine::MeshRenderer)
