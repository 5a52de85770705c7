/*
 * Applies the cursor lock and registers the input component's settings and setters by name.
 * Messages and on-screen bindings reach the same fields, which ThirdPersonController reads and,
 * for jump and interact, also clears.
 */
#include "game/player/MovekitInputs.h"

#include "engine/core/Application.h"
#include "engine/core/Reflection.h"

namespace Movekit {

// The argument is ignored, so gaining and losing focus both apply cursorLocked as it stands at
// that moment.
void MovekitInputs::OnApplicationFocus(bool /*hasFocus*/) { SetCursorState(cursorLocked); }

void MovekitInputs::SetCursorState(bool newState) {
    engine::Cursor::lockState = newState ? engine::CursorLockMode::Locked : engine::CursorLockMode::None;
}

// The move, look and button values are not registered as fields; they are written at run time
// through the methods listed here.
void MovekitInputs::Reflect(engine::TypeBuilder<MovekitInputs>& t) {
    t.Field("analogMovement", &MovekitInputs::analogMovement)
        .Field("cursorLocked", &MovekitInputs::cursorLocked)
        .Field("cursorInputForLook", &MovekitInputs::cursorInputForLook)
        .Method("OnMove", &MovekitInputs::OnMove)
        .Method("OnLook", &MovekitInputs::OnLook)
        .Method("OnJump", &MovekitInputs::OnJump)
        .Method("OnSprint", &MovekitInputs::OnSprint)
        .Method("OnAim", &MovekitInputs::OnAim)
        .Method("OnShoot", &MovekitInputs::OnShoot)
        .Method("OnInteract", &MovekitInputs::OnInteract)
        .Method("OnPause", &MovekitInputs::OnPause)
        .Method("MoveInput", &MovekitInputs::MoveInput)
        .Method("LookInput", &MovekitInputs::LookInput)
        .Method("JumpInput", &MovekitInputs::JumpInput)
        .Method("SprintInput", &MovekitInputs::SprintInput)
        .Method("AimInput", &MovekitInputs::AimInput)
        .Method("ShootInput", &MovekitInputs::ShootInput)
        .Method("InteractInput", &MovekitInputs::InteractInput)
        .Method("PauseInput", &MovekitInputs::PauseInput);
}

}  // namespace Movekit

COURIER_TYPE(Movekit::MovekitInputs)
