/*
 * Registers the input forwarder's one reference and its handlers under string names.
 */
#include "game/player/UICanvasControllerInput.h"

#include "engine/core/Reflection.h"

namespace Movekit {

void UICanvasControllerInput::Reflect(engine::TypeBuilder<UICanvasControllerInput>& t) {
    // Required because every handler dereferences this reference without a test. A new handler in
    // the header also needs its own Method entry here to be reachable by name.
    t.Field("movekitInputs", &UICanvasControllerInput::movekitInputs, engine::Need::Required)
        .Method("VirtualMoveInput", &UICanvasControllerInput::VirtualMoveInput)
        .Method("VirtualLookInput", &UICanvasControllerInput::VirtualLookInput)
        .Method("VirtualJumpInput", &UICanvasControllerInput::VirtualJumpInput)
        .Method("VirtualSprintInput", &UICanvasControllerInput::VirtualSprintInput)
        .Method("VirtualAimInput", &UICanvasControllerInput::VirtualAimInput)
        .Method("VirtualShootInput", &UICanvasControllerInput::VirtualShootInput)
        .Method("VirtualInteractInput", &UICanvasControllerInput::VirtualInteractInput);
}

}  // namespace Movekit

COURIER_TYPE(Movekit::UICanvasControllerInput)
