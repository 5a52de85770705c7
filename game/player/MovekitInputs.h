#pragma once
// The player's input state: what the input-action messages and the on-screen controls
// last wrote. Plain data; the last writer wins.
#include <glm/vec2.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Message.h"

namespace Movekit {

class MovekitInputs : public engine::Component {
public:
    glm::vec2 move{0.0f};   // x sideways (right positive), y forward
    glm::vec2 look{0.0f};   // x turns the camera's yaw, y its pitch
    bool jump = false;
    bool sprint = false;
    bool aim = false;
    bool shoot = false;
    bool interact = false;
    bool Pause = false;
    bool analogMovement = false;     // use the length of `move` as the motion speed
    bool cursorLocked = true;        // cursor state applied at focus changes
    bool cursorInputForLook = true;  // when false, Look messages are ignored

    // Input-action messages.
    void OnMove(engine::InputValue value) { MoveInput(value.GetVector2()); }
    void OnLook(engine::InputValue value) {
        if (cursorInputForLook) LookInput(value.GetVector2());
    }
    void OnJump(engine::InputValue value) { JumpInput(value.isPressed()); }
    void OnSprint(engine::InputValue value) { SprintInput(value.isPressed()); }
    void OnAim(engine::InputValue value) { AimInput(value.isPressed()); }
    void OnShoot(engine::InputValue value) { ShootInput(value.isPressed()); }
    void OnInteract(engine::InputValue value) { InteractInput(value.isPressed()); }
    void OnPause(engine::InputValue value) { PauseInput(value.isPressed()); }

    // Setters for scene bindings.
    void MoveInput(glm::vec2 newMoveDirection) { move = newMoveDirection; }
    void LookInput(glm::vec2 newLookDirection) { look = newLookDirection; }
    void JumpInput(bool newJumpState) { jump = newJumpState; }
    void SprintInput(bool newSprintState) { sprint = newSprintState; }
    void AimInput(bool newAimState) { aim = newAimState; }
    void ShootInput(bool newShootState) { shoot = newShootState; }
    void InteractInput(bool newInteractState) { interact = newInteractState; }
    void PauseInput(bool newPauseState) { Pause = newPauseState; }

    static void Reflect(engine::TypeBuilder<MovekitInputs>& t);

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    void SetCursorState(bool newState);
};

}  // namespace Movekit
