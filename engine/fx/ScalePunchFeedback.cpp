/*
 * Begin picks the object and records its resting scale, Advance derives the scale from that
 * record, and Finish writes the record back.
 */
#include "engine/fx/ScalePunchFeedback.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

void ScalePunchFeedback::Reflect(TypeBuilder<ScalePunchFeedback>& t) {
    t.Field("target", &ScalePunchFeedback::target).Field("punch", &ScalePunchFeedback::punch);
}

void ScalePunchFeedback::Begin() {
    punched_ = target ? target : Ref<GameObject>(gameObject());
    baseScale_ = punched_->transform().localScale();
}

void ScalePunchFeedback::Advance(float t) {
    GameObject* g = punched_.tryGet();
    if (!g || duration <= 0.0f) return;
    // Built on the recorded scale, not the current one, so frames don't accumulate; halfway
    // through, sin(PI / 2) = 1 adds the full punch.
    g->transform().SetLocalScale(baseScale_ + punch * std::sin(Mathf::PI * Mathf::Clamp01(t / duration)));
}

void ScalePunchFeedback::Finish() {
    if (GameObject* g = punched_.tryGet()) g->transform().SetLocalScale(baseScale_);
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::ScalePunchFeedback, engine::FeedbackEffect)
