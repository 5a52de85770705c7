/*
 * Drives the third-person character from the MovekitInputs state and turns its orbit camera.
 * Update settles the vertical velocity, tests the ground, judges falls and serves interaction
 * requests; LateUpdate then moves the character with that velocity and turns the camera target
 * afterwards. The ground is tested after the jump step, so jumping works with the previous frame's
 * result. SetControl hands the character to another system by disabling the CharacterMover, which
 * stops jumps and movement here while the timers, the ground test and the camera run on.
 */
#include "game/player/ThirdPersonController.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/fx/Feedbacks.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/NumberText.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLabel.h"
#include "game/mission/NpcInteractable.h"
#include "game/parkour/EnvironmentScanner.h"
#include "game/parkour/ParkourSystem.h"
#include "game/player/MovekitInputs.h"
#include "game/player/TppShooterController.h"

namespace Movekit {

using engine::Mathf::Clamp01;
using engine::Time;

namespace {

const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace

// ---- creation and the first frame ----

void ThirdPersonController::Awake() {
    if (!_mainCamera) _mainCamera = engine::GameObject::FindWithTag("MainCamera");
    // SprintSpeed is overwritten in every Update for ledge walking, so the configured value is
    // kept here to be restored from.
    sprintSpeed = SprintSpeed;

    // Look sensitivity: the first run writes the default.
    if (engine::Prefs::GetInt("SensitivitySaveCheck") != 1) {
        lookSense = 1.0f;
        engine::Prefs::SetFloat("SensitivitySave", 1.0f);
        engine::Prefs::SetInt("SensitivitySaveCheck", 1);
    }
    // Read after the first-run block, so a stored value exists in either case.
    lookSense = engine::Prefs::GetFloat("SensitivitySave");
    lookSensitivityText->SetText(engine::FloatText(lookSense));

    scannerEV = GetComponent<EnvironmentScanner>();
    parkourSystem = GetComponent<ParkourSystem>();
    tppShooter = GetComponent<TppShooterController>();
    if (interactButton) interactButton->SetActive(false);
}

void ThirdPersonController::Start() {
    engine::Prefs::SetInt("EnemyDestroyed", 0);
    // Starting from the target's own heading keeps the camera from snapping to yaw 0 in the first
    // CameraRotation.
    _vistarigTargetYaw = engine::Quat::EulerAngles(VistarigCameraTarget->transform().rotation()).y;

    _animator = GetComponent<engine::Animator>();
    _hasAnimator = static_cast<bool>(_animator);
    _controller = GetComponent<engine::CharacterMover>();
    _input = GetComponent<MovekitInputs>();
    playerAnimator = GetComponent<engine::Animator>();
    _playerInput = GetComponent<engine::PlayerInput>();

    _animIDSpeed = engine::Animator::StringToHash("Speed");
    _animIDGrounded = engine::Animator::StringToHash("Grounded");
    _animIDJump = engine::Animator::StringToHash("Jump");
    _animIDFreeFall = engine::Animator::StringToHash("FreeFall");
    _animIDMotionSpeed = engine::Animator::StringToHash("MotionSpeed");

    // The jump delay starts full, so the first jump has to wait until JumpTimeout seconds have
    // passed on the ground.
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
    touchRotateCamera = false;
    returnTouchBool = true;

    lastPosition = transform().position();
}

// ---- every frame ----

void ThirdPersonController::Update() {
    engine::Log::Info(engine::FloatText(lastPosition.y));

    // Fetched again each frame, so an Animator replaced or removed after Start is noticed and
    // _hasAnimator follows it. playerAnimator, in contrast, is taken once in Start.
    _animator = GetComponent<engine::Animator>();
    _hasAnimator = static_cast<bool>(_animator);

    // The countdown holds at 0 once it has run out; the text keeps its last value then.
    if (gameTimer > 0.0f) {
        gameTimer -= Time::deltaTime;
        gameTimerText->SetText(engine::FloatText(gameTimer));
    } else {
        gameTimer = 0.0f;
    }

    // This call sets fallingPlayer for the drop test below, and GroundedCheck then renews
    // Grounded, on which lastPosition and the landing test depend; both must therefore run before
    // the rest.
    JumpAndGravity();
    GroundedCheck();

    if (Grounded) lastPosition = transform().position();

    // Hard landing: a fall of more than 5 units ends in a one-frame damage signal.
    if (tooHighTofall && Grounded) {
        fallDamage = 0.7f;
        tooHighTofall = false;
        fallDamageSound->Play();
        GlobalVolumePlayerDamage->SetActive(true);
        if (fallDamageEffects) fallDamageEffects->PlayFeedbacks();
        // The damage volume stays on for 0.36 seconds: the other branch counts the timer down on
        // the following frames and switches the volume off at zero. fallDamage is back at 0.01 on
        // the very next frame.
        postProductionTimer = 0.36f;
    } else {
        postProductionTimer -= Time::deltaTime;
        if (postProductionTimer <= 0.0f) GlobalVolumePlayerDamage->SetActive(false);
        fallDamage = 0.01f;
    }

    // Drop test against the last grounded height; the landing frame's own position
    // never counts, because lastPosition was just moved there.
    if (fallingPlayer) {
        // Last grounded at y 12 and now at 6.9 gives -5.1, so the flag is set; it stays set until
        // the landing branch above clears it.
        if (transform().position().y - lastPosition.y < -5.0f) tooHighTofall = true;
        fallingPlayer = false;
    }

    TalkToNpcsInReach();

    const float weight = playerAnimator->GetLayerWeight(2);
    const float target = ledgeWalking ? 1.0f : 0.0f;
    // Layer 2 eases toward its target: at a dt of 0.02 the factor is 0.1, so a tenth of the
    // remaining gap closes. Clamp01 prevents overshooting when dt exceeds 0.2.
    playerAnimator->SetLayerWeight(2, weight + (target - weight) * Clamp01(5.0f * Time::deltaTime));
    SprintSpeed = ledgeWalking ? 1.0f : sprintSpeed;
}

void ThirdPersonController::LateUpdate() {
    Move();
    CameraRotation();
    // This frame's movement used the aim state the gun left before it.
    if (tppShooter) isAiming = tppShooter->OnAim();
}

// Maintains _verticalVelocity, which Move applies in LateUpdate, and two delays: the jump delay
// runs down on the ground and is refilled in the air, while the fall delay does the opposite.
void ThirdPersonController::JumpAndGravity() {
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (_hasAnimator) {
            _animator->SetBool(_animIDJump, false);
            _animator->SetBool(_animIDFreeFall, false);
        }
        // Gravity would otherwise go on adding up while standing; the small downward speed keeps
        // the character pressed to the floor. A positive velocity is left alone, so a jump just
        // begun is not cancelled while the ground test still succeeds.
        if (_verticalVelocity < 0.0f) _verticalVelocity = -2.0f;

        // A jump at an obstacle is left to parkour once the parkour system has met one.
        const ObstacleHitData hit = scannerEV->ObstacleCheck();
        const bool parkourVeto = hit.forwardHitFound && parkourSystem->InParkour();

        if (!parkourVeto && _controller->enabled() && _input->jump && _jumpTimeoutDelta <= 0.0f) {
            // Launch speed for a peak at JumpHeight, from v = sqrt(2 * g * h): a height of 1.2
            // with Gravity at -15 gives sqrt(36) = 6. Gravity must be negative, as a positive one
            // would put a negative number under the root.
            _verticalVelocity = std::sqrt(JumpHeight * -2.0f * Gravity);
            if (_hasAnimator) _animator->SetBool(_animIDJump, true);
        }
        if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= Time::deltaTime;
        fallingPlayer = false;
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0.0f) {
            _fallTimeoutDelta -= Time::deltaTime;
        } else if (_hasAnimator) {
            // FreeFall starts only once FallTimeout has run out, so a short drop such as a step
            // does not trigger it. isLandedPlayer arms the landing feedback that GroundedCheck
            // plays.
            _animator->SetBool(_animIDFreeFall, true);
            isLandedPlayer = true;
        }
        // A jump pressed in the air is dropped, not kept for the landing.
        _input->jump = false;
        fallingPlayer = true;
    }
    // A fall has a negative velocity, so only the rise is capped.
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * Time::deltaTime;
}

void ThirdPersonController::GroundedCheck() {
    const glm::vec3 p = transform().position();
    const glm::vec3 spherePosition(p.x, p.y - GroundedOffset, p.z - groundCheckOffset.z);
    // Triggers are ignored so that volumes such as the ledge and talk areas do not count as
    // ground.
    Grounded = engine::Physics::CheckSphere(spherePosition, GroundedRadius, GroundLayers,
                                            engine::QueryTriggerInteraction::Ignore);
    if (_hasAnimator) {
        _animator->SetBool(_animIDGrounded, Grounded);
        if (isLandedPlayer && Grounded) {
            if (landingFeedback) landingFeedback->PlayFeedbacks();
            isLandedPlayer = false;
        }
    }
}

void ThirdPersonController::Move() {
    const float dt = Time::deltaTime;
    // The squared length is compared, so 1e-10 stands for an input length of 0.00001.
    const bool noInput = engine::Vec::SqrMagnitude(_input->move) < 1e-10f;
    float targetSpeed = _input->sprint ? SprintSpeed : MoveSpeed;
    if (noInput) targetSpeed = 0.0f;
    _speed = targetSpeed;

    const float inputMagnitude = _input->analogMovement ? engine::Vec::Magnitude(_input->move) : 1.0f;

    // Only the animation value is eased; _speed above switches at once. With a target of 2, a
    // SpeedChangeRate of 10 and a dt of 0.02 the blend goes from 0 to 0.4, then to 0.72.
    _animationBlend = _animationBlend + (targetSpeed - _animationBlend) * Clamp01(dt * SpeedChangeRate);
    // Easing toward zero leaves an ever smaller remainder, so the tail is cut off here.
    if (_animationBlend < 0.01f) _animationBlend = 0.0f;

    const glm::vec3 inputDirection = engine::Vec::Normalized(glm::vec3(_input->move.x, 0.0f, _input->move.y));

    if (!noInput) {
        // Atan2 takes x first, so forward is 0 degrees and right is 90; adding the camera's yaw
        // makes the heading relative to the view. Pushing right with the camera at 30 degrees
        // gives 120.
        _targetRotation = engine::Mathf::Atan2(inputDirection.x, inputDirection.z) * engine::Mathf::Rad2Deg +
                          engine::Quat::EulerAngles(_mainCamera->transform().rotation()).y;
        const float yaw = engine::Quat::EulerAngles(transform().rotation()).y;
        // _rotationVelocity is carried from frame to frame, because the smoothing needs the
        // current turning speed to continue the same turn evenly.
        const float rotation = engine::Mathf::SmoothDampAngle(yaw, _targetRotation, _rotationVelocity, RotationSmoothTime,
                                                              engine::Mathf::Infinity, dt);
        // While aiming the gun decides the facing; the player moves without turning.
        if (!isAiming) transform().SetRotation(engine::Quat::Euler(0.0f, rotation, 0.0f));
        isPlayerMoving = true;
    } else {
        isPlayerMoving = false;
    }

    // Without input _targetRotation keeps the last heading, but _speed is 0 then, so only the
    // vertical part of the move remains.
    const glm::vec3 targetDirection = engine::Quat::Euler(0.0f, _targetRotation, 0.0f) * glm::vec3(0.0f, 0.0f, 1.0f);
    if (_controller->enabled()) {
        // moveSpeed is a further factor on the speed chosen above: MoveSpeed 2 and moveSpeed 1.5
        // give 3 units per second.
        _controller->Move(engine::Vec::Normalized(targetDirection) * (_speed * dt) * moveSpeed +
                          glm::vec3(0.0f, _verticalVelocity, 0.0f) * dt);
    }

    if (_hasAnimator) {
        _animator->SetFloat(_animIDSpeed, _animationBlend);
        _animator->SetFloat(_animIDMotionSpeed, inputMagnitude);
    }
}

// ---- talking to NPCs ----

void ThirdPersonController::TalkToNpcsInReach() {
    if (!_input->interact) return;
    constexpr float kReach = 2.0f;  // units
    std::array<engine::Collider*, 64> inReach{};
    const int count = engine::Physics::OverlapSphereNonAlloc(transform().position(), kReach, inReach);
    // One NPC with two colliders in reach is asked twice, as the query finds it twice.
    for (int i = 0; i < count; ++i)
        if (NpcInteractable* npc = inReach[static_cast<size_t>(i)]->gameObject().FindComponent<NpcInteractable>())
            npc->Interact(transform());
    // The request is consumed even if no NPC was in reach, so it does not linger until the player
    // walks up to one.
    _input->interact = false;
}

// ---- orbit camera ----

bool ThirdPersonController::IsCurrentDeviceMouse() const {
    return _playerInput->currentControlScheme() == "KeyboardMouse";
}

float ThirdPersonController::ClampAngle(float lfAngle, float lfMin, float lfMax) {
    // A single turn is added or taken off before clamping: 365 becomes 5 and -370 becomes -10. The
    // yaw call passes the limits of the float range, so there only this wrap has an effect.
    if (lfAngle < -360.0f) lfAngle += 360.0f;
    if (lfAngle > 360.0f) lfAngle -= 360.0f;
    return engine::Mathf::Clamp(lfAngle, lfMin, lfMax);
}

void ThirdPersonController::CameraRotation() {
    if (engine::Vec::SqrMagnitude(_input->look) >= _threshold && !LockCameraPosition) {
        // Mouse deltas are already per frame; stick values are per second.
        const float m = IsCurrentDeviceMouse() ? 1.0f : Time::deltaTime;
        deltaTimeMultiplier = m;
        _vistarigTargetYaw += _input->look.x * m * sensitivity * lookSense;
        _vistarigTargetPitch += _input->look.y * m * sensitivity * lookSense;
    }
    if (touchRotateCamera) {
        _vistarigTargetYaw += newHorizontalRotation * deltaTimeMultiplier * sensitivity * lookSense;
        _vistarigTargetPitch -= newVerticalRotation * deltaTimeMultiplier * sensitivity * lookSense;
    }
    if (_mobileUIController) _mobileUIController->SetText(_playerInput->currentControlScheme());

    _vistarigTargetYaw = ClampAngle(_vistarigTargetYaw, -FLT_MAX, FLT_MAX);
    // The clamped value is stored back, so pushing on against a limit does not build up an excess
    // that must be undone first.
    _vistarigTargetPitch = ClampAngle(_vistarigTargetPitch, BottomClamp, TopClamp);

    // While the gun holds an auto-aim target the camera looks at it; yaw and pitch go on
    // integrating and take over again as soon as the gun reports none. A target gone
    // since the gun's last step leaves the rotation as it was for this frame.
    if (!tppShooter || !tppShooter->IsAutoAimContinue()) {
        VistarigCameraTarget->transform().SetRotation(
            engine::Quat::Euler(_vistarigTargetPitch + CameraAngleOverride, _vistarigTargetYaw, 0.0f));
    } else if (const engine::Ref<engine::GameObject> target = tppShooter->TargetForAutoAim()) {
        engine::Transform& cameraTarget = VistarigCameraTarget->transform();
        cameraTarget.SetRotation(engine::Quat::LookRotation(target->transform().position() - cameraTarget.position(),
                                                            glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

// Follows the first touch only and turns its motion into the two rotation values that
// CameraRotation adds while touchRotateCamera is true.
void ThirdPersonController::TouchInputs() {
    if (engine::Input::touchCount() <= 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);

    auto* events = engine::EventSystem::Current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    const std::string selectedName = selected ? selected->name() : std::string("Null");
    engine::Log::Info(BoolText(touchRotateCamera));
    engine::Log::Info("(" + engine::FixedText(touch.position.x, 2) + ", " + engine::FixedText(touch.position.y, 2).str() + ")");
    engine::Log::Info(selectedName);
    engine::Log::Info(selectedName);
    engine::Log::Info(BoolText(touchRotateCamera));

    switch (touch.phase) {
        case engine::TouchPhase::Began:
            previousTouchPos = touch.position;
            initialRotation = engine::Quat::EulerAngles(transform().rotation()).z;
            engine::Log::Info("Began");
            touchRotateCamera = returnTouchBool;
            break;
        case engine::TouchPhase::Moved: {
            engine::Log::Info("Moved");
            // Measured from the last recorded point, so d is the latest step and not the length of
            // the whole drag.
            const glm::vec2 d = touch.position - previousTouchPos;
            previousTouchPos = touch.position;
            newHorizontalRotation = engine::Mathf::Clamp(initialRotation + d.x * rotationSpeed, minRotation, maxRotation);
            newVerticalRotation = engine::Mathf::Clamp(initialRotation + d.y * rotationSpeed, minRotation, maxRotation);
            break;
        }
        case engine::TouchPhase::Ended: touchRotateCamera = false; break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled: break;
    }
}

void ThirdPersonController::IncreaseSense() {
    if (lookSense < 2.0f) {
        // Each call moves the value by 0.1 and saves it at once, so Awake finds it at the next
        // start. The single decimal in the label hides the rounding that repeated float steps
        // leave.
        lookSense += 0.1f;
        lookSensitivityText->SetText(engine::FixedText(lookSense, 1));
        engine::Prefs::SetFloat("SensitivitySave", lookSense);
    }
}

void ThirdPersonController::DecreaseSense() {
    if (lookSense > 0.0f) {
        lookSense -= 0.1f;
        lookSensitivityText->SetText(engine::FixedText(lookSense, 1));
        engine::Prefs::SetFloat("SensitivitySave", lookSense);
    }
}

// ---- parkour hand-off ----

void ThirdPersonController::SetControl(bool willControl) {
    // Passing true disables the mover. Move and the jump test both check enabled(), so the other
    // system can place the character without this class moving it.
    _controller->SetEnabled(!willControl);
    playerAnimator->SetFloat("MotionSpeed", 0.0f);
}

void ThirdPersonController::ResetPlayerValues() {
    playerAnimator->SetFloat("MotionSpeed", 0.0f);
    _controller->SetEnabled(true);
}

// ---- triggers and animation events ----

void ThirdPersonController::OnTriggerStay(engine::Collider& other) {
    // Set on every stay call and not just on entry: when two ledge triggers overlap, leaving one
    // clears the flag, and the next stay in the other sets it again.
    if (other.CompareTag("Ledge")) ledgeWalking = true;
    if (other.CompareTag("nPcTalk")) interactButton->SetActive(true);
}

void ThirdPersonController::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Ledge")) ledgeWalking = false;
    if (other.CompareTag("nPcTalk")) interactButton->SetActive(false);
}

void ThirdPersonController::OnFootstep(const engine::AnimationEvent& animationEvent) {
    // While clips are blended, more than one can raise this event; the weight test lets only the
    // dominant one sound, so steps are not doubled.
    if (animationEvent.animatorClipInfo.weight > 0.5f && !FootstepAudioClips.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(FootstepAudioClips.size()));
        engine::AudioSource::PlayClipAtPoint(*FootstepAudioClips[static_cast<size_t>(index)],
                                             transform().TransformPoint(_controller->center), FootstepAudioVolume);
    }
}

void ThirdPersonController::OnLand(const engine::AnimationEvent& animationEvent) {
    // Without a landing clip a landing plays nothing, as an empty footstep list does.
    if (animationEvent.animatorClipInfo.weight > 0.5f && LandingAudioClip) {
        engine::AudioSource::PlayClipAtPoint(*LandingAudioClip, transform().TransformPoint(_controller->center),
                                             FootstepAudioVolume);
    }
}

void ThirdPersonController::Reflect(engine::TypeBuilder<ThirdPersonController>& t) {
    using T = ThirdPersonController;
    using engine::Need;
    // MoveSpeed and the later moveSpeed are two fields whose names differ only in case: the first
    // is the walking speed, the second the factor Move applies to walking and sprinting alike.
    t.Field("MoveSpeed", &T::MoveSpeed)
        .Field("SprintSpeed", &T::SprintSpeed)
        .Field("RotationSmoothTime", &T::RotationSmoothTime)
        .Field("SpeedChangeRate", &T::SpeedChangeRate)
        .Field("LandingAudioClip", &T::LandingAudioClip)
        .Field("FootstepAudioClips", &T::FootstepAudioClips)
        .Field("FootstepAudioVolume", &T::FootstepAudioVolume)
        .Field("JumpHeight", &T::JumpHeight)
        .Field("Gravity", &T::Gravity)
        .Field("JumpTimeout", &T::JumpTimeout)
        .Field("FallTimeout", &T::FallTimeout)
        .Field("Grounded", &T::Grounded)
        .Field("GroundedOffset", &T::GroundedOffset)
        .Field("GroundedRadius", &T::GroundedRadius)
        .Field("GroundLayers", &T::GroundLayers, Need::Required)
        .Field("VistarigCameraTarget", &T::VistarigCameraTarget, Need::Required)
        .Field("TopClamp", &T::TopClamp)
        .Field("BottomClamp", &T::BottomClamp)
        .Field("CameraAngleOverride", &T::CameraAngleOverride)
        .Field("LockCameraPosition", &T::LockCameraPosition)
        .Field("moveSpeed", &T::moveSpeed, Need::Required)
        .Field("rotateSpeed", &T::rotateSpeed)
        .Field("groundCheckOffset", &T::groundCheckOffset)
        .Field("gameTimer", &T::gameTimer, Need::Required)
        // The level result turns the countdown into whole XP and money: keep it to a day.
        .Check([](const T& c) {
            constexpr float kLongest = 86400.0f;  // seconds
            // A NaN fails both comparisons and is therefore rejected too.
            return c.gameTimer >= 0.0f && c.gameTimer <= kLongest ? std::string()
                                                                  : std::string("gameTimer must lie between 0 and 86400 seconds");
        })
        .Field("gameTimerText", &T::gameTimerText)
        .Field("landingFeedback", &T::landingFeedback)
        .Field("fallDamageSound", &T::fallDamageSound, Need::Required)
        .Field("fallDamageEffects", &T::fallDamageEffects)
        .Field("GlobalVolumePlayerDamage", &T::GlobalVolumePlayerDamage, Need::Required)
        .Field("_mobileUIController", &T::_mobileUIController)
        .Field("rotationSpeed", &T::rotationSpeed)
        .Field("minRotation", &T::minRotation)
        .Field("maxRotation", &T::maxRotation)
        .Field("lookSensitivityText", &T::lookSensitivityText, Need::Required)
        .Field("interactButton", &T::interactButton)
        .Method("SetControl", &T::SetControl)
        .Method("ResetPlayerValues", &T::ResetPlayerValues)
        .Method("TouchInputs", &T::TouchInputs)
        .Method("PointerEnterDrag", &T::PointerEnterDrag)
        .Method("PointerEndDrag", &T::PointerEndDrag)
        .Method("IncreaseSense", &T::IncreaseSense)
        .Method("DecreaseSense", &T::DecreaseSense)
        .Method("SetSensitivity", &T::SetSensitivity)
        .Method("OnFootstep", &T::OnFootstep)
        .Method("OnLand", &T::OnLand)
        // The countdown writes its label every frame while it runs; a level without one needs none.
        .Check([](const T& c) {
            // Update writes the label under the same gameTimer > 0 condition, so a level that
            // starts at 0 passes without one.
            return c.gameTimer > 0.0f && !c.gameTimerText ? std::string("gameTimerText is needed while the countdown runs (gameTimer > 0)")
                                                          : std::string();
        });
}

}  // namespace Movekit

COURIER_TYPE(Movekit::ThirdPersonController)
