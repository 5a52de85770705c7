#include "engine/fx/Volume.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::vector<Volume*>& Active() {
    static std::vector<Volume*> volumes = [] {
        std::vector<Volume*> v;
        v.reserve(32);
        return v;
    }();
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

void Volume::OnEnable() { Active().push_back(this); }

void Volume::OnDisable() { std::erase(Active(), this); }

const std::vector<Volume*>& Volume::active() {
    // Priority can change at any time. An insertion sort keeps enabling order among
    // equals and, unlike std::stable_sort, never allocates.
    std::vector<Volume*>& v = Active();
    for (size_t i = 1; i < v.size(); ++i) {
        Volume* x = v[i];
        size_t j = i;
        for (; j > 0 && v[j - 1]->priority > x->priority; --j) v[j] = v[j - 1];
        v[j] = x;
    }
    return v;
}

ScreenEffects Volume::Evaluate() {
    ScreenEffects out;
    for (const Volume* v : active()) {
        if (!v->isActiveAndEnabled()) continue;
        const float w = Mathf::Clamp01(v->weight);
        if (w <= 0.0f) continue;
        const glm::vec4 tint = glm::clamp(v->tint, glm::vec4(0.0f), glm::vec4(1.0f));
        out.tint += (tint - out.tint) * w;
        out.vignette = Mathf::LerpUnclamped(out.vignette, Mathf::Clamp01(v->vignette), w);
        out.saturation = Mathf::LerpUnclamped(out.saturation, Mathf::Clamp(v->saturation, -1.0f, 1.0f), w);
    }
    return out;
}

}  // namespace engine

COURIER_TYPE(engine::Volume)
