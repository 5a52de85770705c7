/*
 * Each Update reads the two axes, turns them by the view's yaw into a horizontal velocity, moves
 * the character through its CharacterMover and rotates it toward that direction. Start fetches the
 * mover and the animator that Update relies on. hasControl gates the step: while another system
 * holds the character, only the axis values are refreshed.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/player/CamerController.h"

void PlayerController::Start() {
    mainCamera = engine::Camera::main();
    if (mainCamera) mCamerController = mainCamera->GetComponent<CamerController>();
    if (!mCamerController)
        engine::Log::Warning("PlayerController: the main camera has no CamerController; walking follows the main camera's facing");
    playerAnimator = GetComponent<engine::Animator>();
    characterController = GetComponent<engine::CharacterMover>();
    // Until the first input the character keeps the facing it was placed with.
    targetRotation = transform().rotation();
}

void PlayerController::Update() {
    const float dt = engine::Time::deltaTime;
    const float h = hValue = engine::Input::GetAxis("Horizontal");
    const float v = vValue = engine::Input::GetAxis("Vertical");
    const glm::vec3 velocity = ViewYaw() * glm::vec3(h, 0.0f, v) * moveSpeed;

    if (hasControl) return;

    GroundCheck();
    // In the air the character sinks at half of gravity per second; on the ground it is
    // pressed down a fixed amount every frame so that it stays on slopes and steps.
    ySpeed = isPlayerGrounded ? -0.5f : engine::Physics::gravity().y * 0.5f * dt;
    // ySpeed is already a displacement for this frame, so unlike x and z it is not multiplied by
    // dt here. With a gravity of -10 and a dt of 0.02 the airborne step is -10 * 0.5 * 0.02 = -0.1
    // units.
    characterController->Move(glm::vec3(velocity.x * dt, ySpeed, velocity.z * dt));

    // Both axes at 0.7 add up to 1.4, which is capped at 1 for the animator.
    const float moveAmount = std::min(std::abs(h) + std::abs(v), 1.0f);
    // At rest the velocity is zero and gives no direction to look in; keeping the old target also
    // lets a turn already begun finish after the input is released.
    if (moveAmount > 0.0f) targetRotation = engine::Quat::LookRotation(velocity);
    transform().SetRotation(engine::Quat::RotateTowards(transform().rotation(), targetRotation, rotateSpeed * dt));

    playerAnimator->SetFloat("moveAmount", moveAmount, 0.1f, dt);
}

void PlayerController::GroundCheck() {
    isPlayerGrounded = engine::Physics::CheckSphere(transform().TransformPoint(groundCheckOffset), groundCheckRadius,
                                                    groundCheckLayerMask);
}

void PlayerController::SetControl(bool willControl) {
    hasControl = willControl;
    characterController->SetEnabled(!willControl);
    // Update no longer writes moveAmount while hasControl is set, so the last walking value would
    // otherwise remain in the animator.
    playerAnimator->SetFloat("moveAmount", 0.0f);
}

void PlayerController::ResetPlayerValues() {
    playerAnimator->SetFloat("moveAmount", 0.0f);
    // Taking the present rotation as the target keeps Update from turning the character back to
    // the heading it had before the hand-over.
    targetRotation = transform().rotation();
    hasControl = false;
    characterController->SetEnabled(true);
}

glm::quat PlayerController::ViewYaw() const {
    if (mCamerController) return mCamerController->PlanarRotation();
    // Only the y angle is kept, so a tilted camera does not push the walking direction into the
    // ground.
    if (mainCamera) return engine::Quat::Euler(0.0f, engine::Quat::EulerAngles(mainCamera->transform().rotation()).y, 0.0f);
    return engine::Quat::identity();
}

void PlayerController::Reflect(engine::TypeBuilder<PlayerController>& t) {
    using T = PlayerController;
    t.Field("hValue", &T::hValue)
        .Field("vValue", &T::vValue)
        .Field("moveSpeed", &T::moveSpeed, engine::Need::Required)
        .Field("rotateSpeed", &T::rotateSpeed)
        .Field("groundCheckRadius", &T::groundCheckRadius)
        .Field("groundCheckOffset", &T::groundCheckOffset)
        .Field("groundCheckLayerMask", &T::groundCheckLayerMask, engine::Need::Required)
        .Field("ySpeed", &T::ySpeed)
        .Field("isPlayerGrounded", &T::isPlayerGrounded)
        .Field("hasControl", &T::hasControl)
        .Method("SetControl", &T::SetControl)
        .Method("ResetPlayerValues", &T::ResetPlayerValues)
        .Method("GroundCheck", &T::GroundCheck)
        .Check([](const T& c) {
            // Update works with both components whenever it has control, so an object lacking
            // either is reported here.
            const bool complete = c.gameObject().FindComponent<engine::CharacterMover>() &&
                                  c.gameObject().FindComponent<engine::Animator>();
            return complete ? std::string() : std::string("needs a CharacterMover and an Animator on its object");
        });
}

COURIER_TYPE(PlayerController)
