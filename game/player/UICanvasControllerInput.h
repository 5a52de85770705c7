/*
 * Each handler is a one-line pass-through to the matching MovekitInputs call. Nothing is stored,
 * filtered or scaled here, so any shaping of the values belongs in the caller or in MovekitInputs.
 */
#pragma once
// Forwards the on-screen joystick, touch zone and buttons to the player's input state.
#include <glm/vec2.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "game/player/MovekitInputs.h"

namespace Movekit {

class UICanvasControllerInput : public engine::Component {
public:
    // Must be set before the first handler runs, since none of them checks it for null.
    engine::Ref<MovekitInputs> movekitInputs;

    void VirtualMoveInput(glm::vec2 virtualMoveDirection) { movekitInputs->MoveInput(virtualMoveDirection); }
    void VirtualLookInput(glm::vec2 virtualLookDirection) { movekitInputs->LookInput(virtualLookDirection); }
    void VirtualJumpInput(bool virtualJumpState) { movekitInputs->JumpInput(virtualJumpState); }
    void VirtualSprintInput(bool virtualSprintState) { movekitInputs->SprintInput(virtualSprintState); }
    void VirtualAimInput(bool virtualAimState) { movekitInputs->AimInput(virtualAimState); }
    void VirtualShootInput(bool virtualShootState) { movekitInputs->ShootInput(virtualShootState); }
    void VirtualInteractInput(bool virtualInteractState) { movekitInputs->InteractInput(virtualInteractState); }

    static void Reflect(engine::TypeBuilder<UICanvasControllerInput>& t);
};

}  // namespace Movekit
