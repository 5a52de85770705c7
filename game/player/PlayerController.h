#pragma once
// The simple character controller: walks by the named axes "Horizontal" and "Vertical"
// relative to the yaw of the CamerController on the main camera, turns toward where it
// walks, sinks at a steady speed in the air and feeds "moveAmount" to the animator. The
// same hand-over pair as the player controller lets another system take it over.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"

namespace engine {
class Animator;
class Camera;
class CharacterMover;
}  // namespace engine

class CamerController;

class PlayerController : public engine::Component {
public:
    float RotateSpeed() const { return rotateSpeed; }

    // True takes the character over: it stops moving, turning and animating.
    void SetControl(bool willControl);
    // Hands the character back, keeping the facing it has now.
    void ResetPlayerValues();
    void GroundCheck();

    static void Reflect(engine::TypeBuilder<PlayerController>& t);

protected:
    void Start() override;
    void Update() override;

private:
    // The yaw the axes are read in: the camera pair's, or the main camera's own without one.
    glm::quat ViewYaw() const;

    float hValue = 0.0f;
    float vValue = 0.0f;
    float moveSpeed = 2.0f;        // units per second at full input on one axis
    float rotateSpeed = 500.0f;    // degrees per second
    engine::Ref<CamerController> mCamerController;
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::CharacterMover> characterController;
    engine::Ref<engine::Animator> playerAnimator;
    float groundCheckRadius = 0.2f;          // units
    glm::vec3 groundCheckOffset{0.0f};       // in the character's own space
    engine::LayerMask groundCheckLayerMask;
    float ySpeed = 0.0f;                     // this frame's vertical displacement, units
    bool isPlayerGrounded = false;
    bool hasControl = false;

    engine::Ref<engine::Camera> mainCamera;  // walking follows its facing when it has no CamerController
};
