/*
 * Names the two timing fields for reflection, so that content can set them.
 */
#include "engine/fx/FeedbackEffect.h"

#include "engine/core/Reflection.h"

namespace engine {

void FeedbackEffect::Reflect(TypeBuilder<FeedbackEffect>& t) {
    t.Field("delay", &FeedbackEffect::delay).Field("duration", &FeedbackEffect::duration);
}

}  // namespace engine

COURIER_TYPE(engine::FeedbackEffect)
