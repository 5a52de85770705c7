#pragma once
// The devices input comes from, and the controls of a gamepad, with their content names.
#include <cstdint>
#include <string_view>

namespace engine {

enum class InputDevice : uint8_t { None, Keyboard, Mouse, Gamepad, Touchscreen };

enum class GamepadButton : uint8_t {
    South, East, West, North, LeftShoulder, RightShoulder, Back, Start,
    LeftStickPress, RightStickPress, DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// Sticks run from -1 to 1 with y up; triggers from 0 to 1.
enum class GamepadAxis : uint8_t { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger, Count };
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

// Mouse buttons are numbered 0 left, 1 right, 2 middle.
inline constexpr int kMouseButtonCount = 3;

// Names as content and scripts write them ("Keyboard", "South", "LeftStickX"); "" when out of range.
std::string_view InputDeviceName(InputDevice d);
std::string_view GamepadButtonName(GamepadButton b);
std::string_view GamepadAxisName(GamepadAxis a);
// Lookups by name; false when no value has the name.
bool InputDeviceFromName(std::string_view name, InputDevice& out);
bool GamepadButtonFromName(std::string_view name, GamepadButton& out);
bool GamepadAxisFromName(std::string_view name, GamepadAxis& out);

}  // namespace engine
