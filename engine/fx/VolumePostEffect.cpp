// Hands the volumes' blend to render as the frame's post effect.
#include <glm/vec3.hpp>

#include "engine/fx/Volume.h"
#include "engine/math/Mathf.h"
#include "engine/render/FrameLayers.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The volumes' blend in the renderer's terms.
PostEffect EffectOf(const ScreenEffects& e) {
    PostEffect p;
    const glm::vec3 tint(e.tint);
    p.tint = glm::vec3(1.0f) + (tint - glm::vec3(1.0f)) * Mathf::Clamp01(e.tint.w);
    p.saturation = 1.0f + e.saturation;
    p.vignette = e.vignette;
    return p;
}

[[maybe_unused]] const bool kRegistered = [] {
    FrameLayers::Get().postEffect = [] { return EffectOf(Volume::Evaluate()); };
    return true;
}();

}  // namespace
}  // namespace engine
