/*
 * Accumulates two input axes into a yaw and a pitch, then rebuilds the camera's whole pose from
 * these angles and the target's position in LateUpdate. Because the pose is derived afresh,
 * nothing of the camera's earlier position carries over. The same yaw is handed out through
 * PlanarRotation, which PlayerController uses to turn its movement axes into a world direction.
 */
#include "game/player/CamerController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace {

constexpr float kMinPitch = -6.0f;    // degrees
constexpr float kMaxPitch = 45.0f;    // degrees
constexpr float kDistance = 3.0f;     // units behind the pivot
constexpr float kAxisScale = 25.0f;   // degrees per second at factor 1 and full axis

}  // namespace

void CamerController::Awake() {
    engine::Cursor::visible = false;
    engine::Cursor::lockState = engine::CursorLockMode::Locked;
}

void CamerController::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    // The signs are derived again each frame, so a change of invertX or invertY while playing
    // takes effect at once.
    invertXValue = invertX ? -1.0f : 1.0f;
    invertYValue = invertY ? -1.0f : 1.0f;

    // With the factors at 1, a full axis and a dt of 0.02 the step is 25 * 0.02 = 0.5 degrees.
    mouseInputRotY += framingRotationY * invertYValue * framingSpeed * engine::Input::GetAxis("Camera X") * dt * kAxisScale;
    mouseInputRotX = engine::Mathf::Clamp(
        mouseInputRotX + framingRotationX * invertXValue * framingSpeed * engine::Input::GetAxis("Camera Y") * dt * kAxisScale,
        kMinPitch, kMaxPitch);

    const glm::quat view = engine::Quat::Euler(mouseInputRotX, mouseInputRotY, 0.0f);
    const glm::vec3 pivot = playerPositionT->transform().position() + glm::vec3(framingOffsetX, framingOffsetY, 0.0f);
    // The local offset is turned into world space and subtracted, which puts the camera behind the
    // pivot: with both angles 0 it sits at pivot - (0, 0, 3).
    transform().SetPositionAndRotation(pivot - view * glm::vec3(0.0f, 0.0f, kDistance), view);
}

// Pitch is left out so that a horizontal direction stays horizontal when turned by the result.
glm::quat CamerController::PlanarRotation() const { return engine::Quat::Euler(0.0f, mouseInputRotY, 0.0f); }

void CamerController::Reflect(engine::TypeBuilder<CamerController>& t) {
    using T = CamerController;
    t.Field("playerPositionT", &T::playerPositionT, engine::Need::Required)
        .Field("framingOffsetX", &T::framingOffsetX)
        .Field("framingOffsetY", &T::framingOffsetY)
        .Field("framingSpeed", &T::framingSpeed)
        .Field("framingRotationX", &T::framingRotationX)
        .Field("framingRotationY", &T::framingRotationY)
        .Field("mouseInputRotY", &T::mouseInputRotY)
        .Field("mouseInputRotX", &T::mouseInputRotX)
        .Field("invertX", &T::invertX)
        .Field("invertY", &T::invertY);
}

COURIER_TYPE(CamerController)
