#pragma once
// The player character's controller: walking and sprinting relative to the camera's yaw,
// jumping, gravity and the ground check on a capsule character mover; the level
// countdown, hard landings, ledge walking, footstep and landing sounds; the orbit
// camera with its look sensitivity; and the gun's hold on the facing and the camera.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Message.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CharacterMover;
class Feedbacks;
class PlayerInput;
class TextLabel;
}  // namespace engine

class EnvironmentScanner;
class ParkourSystem;
class TppShooterController;

namespace Movekit {

class MovekitInputs;

class ThirdPersonController : public engine::Component {
public:
    // ---- movement (tuning) ----
    float MoveSpeed = 2.0f;              // units per second
    float SprintSpeed = 5.335f;          // units per second
    float RotationSmoothTime = 0.12f;    // seconds, 0 to 0.3
    float SpeedChangeRate = 10.0f;
    engine::Ref<engine::AudioClip> LandingAudioClip;
    std::vector<engine::Ref<engine::AudioClip>> FootstepAudioClips;
    float FootstepAudioVolume = 0.5f;    // 0 to 1
    float JumpHeight = 1.2f;             // units
    float Gravity = -15.0f;              // units per second squared
    float JumpTimeout = 0.5f;            // seconds
    float FallTimeout = 0.15f;           // seconds
    bool Grounded = true;
    float GroundedOffset = -0.14f;       // units below the player's position
    float GroundedRadius = 0.28f;        // units
    engine::LayerMask GroundLayers;

    // ---- orbit camera (tuning) ----
    engine::Ref<engine::GameObject> VistarigCameraTarget;  // the follow camera's target on the player
    float TopClamp = 70.0f;           // degrees
    float BottomClamp = -30.0f;       // degrees
    float CameraAngleOverride = 0.0f; // degrees added to the pitch
    bool LockCameraPosition = false;

    // What other components read.
    float GameTimer() const { return gameTimer; }
    float FallDamage() const { return fallDamage; }
    bool IsPlayerMoving() const { return isPlayerMoving; }
    float RotateSpeed() const { return rotateSpeed; }
    bool IsLedgeWalking() const { return ledgeWalking; }

    // Parkour hand-off: true takes control away (the mover stops moving the character).
    void SetControl(bool willControl);
    void ResetPlayerValues();

    // Orbit camera and look sensitivity, bound in the scene content.
    void TouchInputs();
    void PointerEnterDrag() { returnTouchBool = false; }
    void PointerEndDrag() { returnTouchBool = true; }
    void IncreaseSense();
    void DecreaseSense();
    void SetSensitivity(float setSensitivity) { sensitivity = setSensitivity; }

    // Animation events.
    void OnFootstep(const engine::AnimationEvent& animationEvent);
    void OnLand(const engine::AnimationEvent& animationEvent);

    static void Reflect(engine::TypeBuilder<ThirdPersonController>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void JumpAndGravity();
    void GroundedCheck();
    void Move();
    void CameraRotation();
    void TalkToNpcsInReach();
    bool IsCurrentDeviceMouse() const;
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);

    // ---- orbit camera state ----
    float _vistarigTargetYaw = 0.0f;
    float _vistarigTargetPitch = 0.0f;

    // ---- movement state ----
    float _speed = 0.0f;
    float _animationBlend = 0.0f;
    float _targetRotation = 0.0f;
    float _rotationVelocity = 0.0f;
    float _verticalVelocity = 0.0f;
    float _terminalVelocity = 53.0f;
    float _jumpTimeoutDelta = 0.0f;
    float _fallTimeoutDelta = 0.0f;
    int _animIDSpeed = 0;
    int _animIDGrounded = 0;
    int _animIDJump = 0;
    int _animIDFreeFall = 0;
    int _animIDMotionSpeed = 0;

    engine::Ref<engine::PlayerInput> _playerInput;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CharacterMover> _controller;
    engine::Ref<MovekitInputs> _input;
    engine::Ref<engine::GameObject> _mainCamera;

    static constexpr float _threshold = 0.01f;
    bool _hasAnimator = false;

    // ---- scene values and level state ----
    float moveSpeed = 0.0f;    // factor on the horizontal displacement; the scene sets it
    float rotateSpeed = 500.0f;  // degrees per second, for parkour turns
    engine::Ref<engine::Animator> playerAnimator;
    glm::vec3 groundCheckOffset{0.0f};  // only z is used
    bool isPlayerMoving = false;
    bool ledgeWalking = false;
    float sprintSpeed = 0.0f;
    float gameTimer = 0.0f;    // seconds of the level countdown left
    engine::Ref<engine::TextLabel> gameTimerText;
    bool isLandedPlayer = false;
    engine::Ref<engine::Feedbacks> landingFeedback;
    bool fallingPlayer = false;
    float fallDamage = 0.01f;
    bool tooHighTofall = false;
    glm::vec3 lastPosition{0.0f};
    engine::Ref<engine::AudioSource> fallDamageSound;
    engine::Ref<engine::Feedbacks> fallDamageEffects;
    engine::Ref<engine::GameObject> GlobalVolumePlayerDamage;
    float postProductionTimer = 0.36f;  // seconds

    // ---- look sensitivity and touch turn ----
    float sensitivity = 0.0f;
    engine::Ref<engine::TextLabel> _mobileUIController;
    float rotationSpeed = 10.0f;
    float minRotation = -180.0f;
    float maxRotation = 180.0f;
    float initialRotation = 0.0f;
    glm::vec2 previousTouchPos{0.0f};
    float newVerticalRotation = 0.0f;
    float newHorizontalRotation = 0.0f;
    bool touchRotateCamera = false;
    float deltaTimeMultiplier = 0.0f;
    bool returnTouchBool = true;
    float lookSense = 0.0f;
    engine::Ref<engine::TextLabel> lookSensitivityText;

    // ---- the parkour system's veto on normal jumps at obstacles ----
    engine::Ref<EnvironmentScanner> scannerEV;
    engine::Ref<ParkourSystem> parkourSystem;

    // ---- the gun: its aim hold on the facing and its auto-aim look ----
    bool isAiming = false;  // the gun's OnAim, copied after the movement and the camera step
    engine::Ref<TppShooterController> tppShooter;

    // ---- talking to NPCs ----
    engine::Ref<engine::GameObject> interactButton;  // the on-screen talk button, shown in talk zones
};

}  // namespace Movekit
