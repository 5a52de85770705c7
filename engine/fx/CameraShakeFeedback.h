#pragma once
// Shakes the camera: moves and turns the brain's output, fading out over the duration.
// The brain is the given one, or the main camera's.
#include "engine/core/Ref.h"
#include "engine/fx/FeedbackEffect.h"
#include "engine/render/CameraBrain.h"

namespace engine {

class CameraShakeFeedback : public FeedbackEffect {
public:
    float amplitude = 0.1f;        // units, at the start
    float rotationAmplitude = 1.0f;  // degrees, at the start
    float frequency = 20.0f;       // shakes per second
    Ref<CameraBrain> brain;        // none: the main camera's

    static void Reflect(TypeBuilder<CameraShakeFeedback>& t);
    void Begin() override;
    void Advance(float t) override;

private:
    Ref<CameraBrain> target_;
};

}  // namespace engine
