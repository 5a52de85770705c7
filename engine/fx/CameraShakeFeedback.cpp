/*
 * Shakes a CameraBrain by adding a sine-based offset and turn on each Advance, weakened linearly
 * over the duration. Begin picks the brain that the later Advance calls use.
 */
#include "engine/fx/CameraShakeFeedback.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraShakeFeedback::Reflect(TypeBuilder<CameraShakeFeedback>& t) {
    t.Field("amplitude", &CameraShakeFeedback::amplitude)
        .Field("rotationAmplitude", &CameraShakeFeedback::rotationAmplitude)
        .Field("frequency", &CameraShakeFeedback::frequency)
        .Field("brain", &CameraShakeFeedback::brain);
}

void CameraShakeFeedback::Begin() {
    target_ = brain;
    if (!target_)
        if (Camera* cam = Camera::main().tryGet()) target_ = cam->GetComponent<CameraBrain>();
}

void CameraShakeFeedback::Advance(float t) {
    CameraBrain* b = target_.tryGet();
    // The brain may have been destroyed since Begin, and a zero duration would divide by zero
    // below.
    if (!b || duration <= 0.0f) return;
    // At 0.05 of 0.2 seconds the fade is 0.75, so an amplitude of 0.1 moves each axis by at most
    // 0.075.
    const float fade = 1.0f - Mathf::Clamp01(t / duration);
    // Sines at unrelated rates look like noise and stay the same run after run (the
    // game's random numbers are left alone).
    const float p = 2.0f * Mathf::PI * frequency * t;
    const glm::vec3 offset(std::sin(p), std::sin(p * 1.31f + 1.7f), 0.0f);
    const glm::vec3 turn(std::sin(p * 0.87f + 0.4f), std::sin(p * 1.13f + 2.1f), std::sin(p * 0.71f + 3.3f));
    b->AddShake(offset * (amplitude * fade), turn * (rotationAmplitude * fade));
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::CameraShakeFeedback, engine::FeedbackEffect)
