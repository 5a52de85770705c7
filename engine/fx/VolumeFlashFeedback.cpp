/*
 * Begin saves the volume's weight before overwriting it, and Advance and Finish work from that
 * saved value. The reference is resolved on each call, so a missing volume is skipped.
 */
#include "engine/fx/VolumeFlashFeedback.h"

#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

void VolumeFlashFeedback::Reflect(TypeBuilder<VolumeFlashFeedback>& t) {
    t.Field("volume", &VolumeFlashFeedback::volume, Need::Required).Field("peakWeight", &VolumeFlashFeedback::peakWeight);
}

void VolumeFlashFeedback::Begin() {
    Volume* v = volume.tryGet();
    if (!v) return;
    baseWeight_ = v->weight;
    v->weight = peakWeight;
}

void VolumeFlashFeedback::Advance(float t) {
    // With a peak of 1 and a saved weight of 0.2, a quarter of the way through gives 0.8.
    if (Volume* v = volume.tryGet(); v && duration > 0.0f)
        v->weight = Mathf::LerpUnclamped(peakWeight, baseWeight_, Mathf::Clamp01(t / duration));
}

void VolumeFlashFeedback::Finish() {
    if (Volume* v = volume.tryGet()) v->weight = baseWeight_;
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::VolumeFlashFeedback, engine::FeedbackEffect)
