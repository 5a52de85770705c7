/*
 * Keeps a shared registry of enabled volumes and folds it into one ScreenEffects. OnEnable and
 * OnDisable enter and leave it through the volume's own slot; Evaluate walks it in the order
 * active() has just sorted.
 */
#include "engine/fx/Volume.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

ComponentRegistry<Volume>& Active() {
    // Built on first use, so it doesn't depend on the initialisation order of statics elsewhere.
    static ComponentRegistry<Volume> volumes(ListOrder::Kept, 32);
    return volumes;
}

}  // namespace

void Volume::Reflect(TypeBuilder<Volume>& t) {
    t.Field("weight", &Volume::weight)
        .Field("priority", &Volume::priority)
        .Field("tint", &Volume::tint)
        .Field("vignette", &Volume::vignette)
        .Field("saturation", &Volume::saturation);
}

void Volume::OnEnable() { Active().Add(this, listed_); }

void Volume::OnDisable() { Active().Remove(listed_); }

const std::vector<Volume*>& Volume::active() {
    // Priority can change at any time; equals keep their enabling order.
    Active().SortKeepingTies([](const Volume* a, const Volume* b) { return a->priority < b->priority; });
    return Active().items();
}

ScreenEffects Volume::Evaluate() {
    ScreenEffects out;
    for (const Volume* v : active()) {
        if (!v->isActiveAndEnabled()) continue;
        const float w = Mathf::Clamp01(v->weight);
        if (w <= 0.0f) continue;
        const glm::vec4 tint = glm::clamp(v->tint, glm::vec4(0.0f), glm::vec4(1.0f));
        // Each step starts from the result so far, so order matters: vignettes 0.8 then 0, both at
        // weight 0.5, give 0.4 and then 0.2; the other way round they give 0.4.
        out.tint += (tint - out.tint) * w;
        out.vignette = Mathf::LerpUnclamped(out.vignette, Mathf::Clamp01(v->vignette), w);
        out.saturation = Mathf::LerpUnclamped(out.saturation, Mathf::Clamp(v->saturation, -1.0f, 1.0f), w);
    }
    return out;
}

}  // namespace engine

COURIER_TYPE(engine::Volume)
