/*
 * Converts devices, gamepad buttons and gamepad axes to their content names and back. One table
 * per enum serves both directions: the public functions pass theirs to a shared template that
 * either indexes it or searches it.
 */
#include "engine/input/InputDevice.h"

#include <array>

namespace engine {
namespace {

// Tables follow the enum order: Gamepad has value 3 and its name sits at index 3. Reordering an
// enum without its table would shift the names.
constexpr std::array<std::string_view, 5> kDevices = {"None", "Keyboard", "Mouse", "Gamepad", "Touchscreen"};
constexpr std::array<std::string_view, kGamepadButtonCount> kButtons = {
    "South", "East", "West", "North", "LeftShoulder", "RightShoulder", "Back", "Start",
    "LeftStickPress", "RightStickPress", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
constexpr std::array<std::string_view, kGamepadAxisCount> kAxes = {"LeftStickX", "LeftStickY", "RightStickX",
                                                                   "RightStickY", "LeftTrigger", "RightTrigger"};

template <class E, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    const size_t i = static_cast<size_t>(value);
    return i < N ? names[i] : std::string_view();
}

template <class E, size_t N>
bool FromName(const std::array<std::string_view, N>& names, std::string_view name, E& out) {
    // The match is exact and case-sensitive, and a failed search leaves out untouched, so callers
    // must check the result before reading it.
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

}  // namespace

std::string_view InputDeviceName(InputDevice d) { return NameOf(kDevices, d); }
std::string_view GamepadButtonName(GamepadButton b) { return NameOf(kButtons, b); }
std::string_view GamepadAxisName(GamepadAxis a) { return NameOf(kAxes, a); }
bool InputDeviceFromName(std::string_view name, InputDevice& out) { return FromName(kDevices, name, out); }
bool GamepadButtonFromName(std::string_view name, GamepadButton& out) { return FromName(kButtons, name, out); }
bool GamepadAxisFromName(std::string_view name, GamepadAxis& out) { return FromName(kAxes, name, out); }

}  // namespace engine
