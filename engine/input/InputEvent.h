#pragma once
// One change of a device or of a scripted action value, as SDL events and input scripts
// deliver them. The input system applies queued events at the next poll, at most one
// change of any one key, button, finger or action per frame, so that a press and its
// release never fall into the same frame.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/InputDevice.h"
#include "engine/input/Touch.h"

namespace engine {

struct InputEvent {
    enum class Kind : uint8_t {
        Key,            // code: KeyCode, pressed
        MouseButton,    // code: 0 left, 1 right, 2 middle; pressed
        MousePosition,  // value: pixels
        MouseDelta,     // value: pixels, added to this frame's delta
        Touch,          // code: finger id; phase; value: position when pressed (the event carries one)
        GamepadButton,  // code: GamepadButton; pressed
        GamepadAxis,    // code: GamepadAxis; value.x
        Action,         // code: action slot of the input system; value: held until changed or cleared
        ClearAction,    // code: action slot; the bindings drive the action again
        DeviceUsed,     // device: marks the device as the one last used
    };
    Kind kind = Kind::Key;
    InputDevice device = InputDevice::None;
    bool pressed = false;
    TouchPhase phase = TouchPhase::Began;
    int code = 0;
    glm::vec2 value{0.0f};
};

}  // namespace engine
