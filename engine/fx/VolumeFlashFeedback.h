#pragma once
// Flashes a screen effect: sets a volume's weight to peakWeight, then eases it back to
// the weight it had over the duration (and puts that weight back at the end).
#include "engine/core/Ref.h"
#include "engine/fx/FeedbackEffect.h"
#include "engine/fx/Volume.h"

namespace engine {

class VolumeFlashFeedback : public FeedbackEffect {
public:
    Ref<Volume> volume;
    float peakWeight = 1.0f;

    static void Reflect(TypeBuilder<VolumeFlashFeedback>& t);
    void Begin() override;
    void Advance(float t) override;
    void Finish() override;

private:
    float baseWeight_ = 0.0f;
};

}  // namespace engine
