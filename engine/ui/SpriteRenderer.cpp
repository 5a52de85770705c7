/*
 * Lists the enabled sprite renderers, works out their drawn size and turns FaceCamera objects with
 * the main camera.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// The numbers follow the order of the DrawMode enumerators and must change with it.
const bool kDrawModes = RegisterEnum<SpriteRenderer::DrawMode>({{"Simple", 0}, {"Sliced", 1}});

ComponentRegistry<SpriteRenderer>& List() {
    // Built on first use, so it does not depend on the initialisation order of other source files.
    static ComponentRegistry<SpriteRenderer> list(ListOrder::Any, 1024);
    return list;
}

}  // namespace

void SpriteRenderer::OnEnable() { List().Add(this, listed_); }

void SpriteRenderer::OnDisable() { List().Remove(listed_); }

std::span<SpriteRenderer* const> SpriteRenderer::enabledRenderers() { return List().items(); }

glm::vec2 SpriteRenderer::drawnSize() const {
    // Sliced needs no sprite to give a size; Simple without one gives zero.
    if (drawMode == DrawMode::Sliced) return size;
    const Sprite* s = sprite.tryGet();
    return s ? s->size : glm::vec2(0.0f);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

void SortingGroup::Reflect(TypeBuilder<SortingGroup>&) {}

void FaceCamera::Reflect(TypeBuilder<FaceCamera>&) {}

void FaceCamera::LateUpdate() {
    // Copies the camera's rotation instead of aiming at its position, so all these signs stay
    // parallel to one another. Without a main camera the rotation is kept.
    if (const Camera* cam = Camera::main().tryGet()) transform().SetRotation(cam->transform().rotation());
}

}  // namespace engine

COURIER_TYPE(engine::SpriteRenderer)
COURIER_TYPE(engine::SortingGroup)
COURIER_TYPE(engine::FaceCamera)
