/*
 * Advances the shots and then the brains at the end of the frame, both by the same time step.
 */
#include "engine/render/CameraSystem.h"

#include "engine/core/Time.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {
const bool kRegistered = RegisterSystem(400, [](const SystemSetup&) { return std::make_unique<CameraSystem>(); });
}  // namespace

void CameraSystem::EndFrame() {
    const float dt = Time::deltaTime;
    // Shots go first because UpdateBrain reads their state(), which would otherwise be a frame
    // old.
    for (VirtualCamera* v : VirtualCamera::liveCameras())
        if (v->isLive()) v->UpdateShot(dt);
    for (CameraBrain* b : CameraBrain::brains())
        if (b->isActiveAndEnabled()) b->UpdateBrain(dt);
}

}  // namespace engine
