#pragma once
// Input actions and their bindings per control scheme, from a JSON asset:
//
//   {"type": "InputActionAsset",
//    "controlSchemes": [{"name": "KeyboardMouse", "devices": ["Keyboard", "Mouse"]},
//                       {"name": "Gamepad", "devices": ["Gamepad"]}],
//    "actions": [
//      {"name": "Move", "valueType": "Vector2", "bindings": [
//         {"scheme": "KeyboardMouse", "composite": {"up": "Keyboard/W", "down": "Keyboard/S",
//                                                   "left": "Keyboard/A", "right": "Keyboard/D"}},
//         {"scheme": "Gamepad", "control": "Gamepad/LeftStick"}]},
//      {"name": "Look", "valueType": "Vector2", "bindings": [
//         {"scheme": "KeyboardMouse", "control": "Mouse/Delta", "scale": [0.1, -0.1]}]},
//      {"name": "Jump", "valueType": "Button", "bindings": [
//         {"scheme": "KeyboardMouse", "control": "Keyboard/Space"},
//         {"scheme": "Gamepad", "control": "Gamepad/South"}]}]}
//
// Controls are "Device/Control": "Keyboard/<key name>"; "Mouse/Delta", "Mouse/LeftButton",
// "Mouse/RightButton", "Mouse/MiddleButton"; "Gamepad/LeftStick", "Gamepad/RightStick",
// "Gamepad/LeftTrigger", "Gamepad/RightTrigger", "Gamepad/<button name>" (South, East, West,
// North, LeftShoulder, RightShoulder, Back, Start, LeftStickPress, RightStickPress, Dpad...).
// A Button action reads 1 while any of its controls is past half travel, else 0. A Vector2
// action reads a vector control (sticks with a radial dead zone, "deadzone", default 0.15)
// or a four-key composite (normalised on diagonals), times the binding's "scale"; of several
// bindings the one pushed furthest wins.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/content/Asset.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputState.h"

namespace engine {

enum class InputActionType { Button, Vector2 };

// One readable control of a device.
struct InputControl {
    enum class Kind : uint8_t { Key, MouseButton, MouseDelta, GamepadButton, GamepadTrigger, GamepadStick };
    Kind kind = Kind::Key;
    int code = 0;  // KeyCode, mouse button, GamepadButton, GamepadAxis of the trigger, or 0/1 left/right stick
    InputDevice device() const;
    bool isVector() const { return kind == Kind::MouseDelta || kind == Kind::GamepadStick; }
    // How far the control is pushed, 0 to 1 (buttons, keys, triggers; vectors: their length).
    float Actuation(const InputState& s) const;
    glm::vec2 Vector(const InputState& s) const;
};

struct InputBinding {
    int scheme = 0;             // index into the asset's control schemes
    bool composite = false;     // four keys (up, down, left, right) instead of one control
    InputControl control;
    InputControl up, down, left, right;
    glm::vec2 scale{1.0f};
    float deadzone = 0.15f;     // sticks: lengths below read 0, the rest is rescaled to [0, 1]
};

struct InputAction {
    std::string name;
    InputActionType type = InputActionType::Button;
    std::vector<InputBinding> bindings;
};

struct InputControlScheme {
    std::string name;
    std::vector<InputDevice> devices;
    bool Uses(InputDevice d) const;
};

class InputActionAsset : public Asset {
public:
    // Valid while the asset lives (as long as the content).
    const std::vector<InputAction>& actions() const { return actions_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    // Index of the action / scheme with this name, or -1.
    int FindAction(std::string_view name) const;
    int FindControlScheme(std::string_view name) const;
    // The first scheme that uses the device, or -1.
    int SchemeForDevice(InputDevice d) const;
    // The action's value from the bindings of one scheme (a Button reads (1, 0) or (0, 0)).
    glm::vec2 Evaluate(int action, int scheme, const InputState& s) const;

private:
    friend struct InputActionAssetLoader;
    std::vector<InputControlScheme> schemes_;
    std::vector<InputAction> actions_;
};

// Parses "Keyboard/W", "Gamepad/LeftStick"...; false when the text names no control.
bool ParseInputControl(std::string_view text, InputControl& out);

}  // namespace engine
